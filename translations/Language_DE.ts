<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>Installierte Anwendungen:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>Andere wählen</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>Klicken, um den Dateibrowser zu öffnen und eine Anwendung zu wählen, die nicht in der Liste der installierten Anwendungen steht.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>Gewählte Anwendung</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Standard-Bildbetrachter&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>Auswahl einer Anwendung abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>Gewählte Anwendung bestätigen und den Dialog schließen.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>Anwendung wählen:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Zur normalen Ansicht wechseln, Anpassungen werden näherungsweise angezeigt</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Zur 100-%-Ansicht wechseln, Anpassungen werden im Detail angezeigt</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Kopierstempel</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Halten Sie die Alt-Taste gedrückt und klicken Sie ins Bild, um eine Klonquelle zu wählen.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Härte</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>Klonprotokoll</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>Über Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>Build-Nummer</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>Versionsrevision</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>Build-Nummer: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>Dies ist die aktuelle, eindeutige Build-Nummer</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>Scannername</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. Alle Rechte vorbehalten. Velmora und Kelvara sind Marken von %1.&lt;/p&gt;&lt;p&gt;Geschützt durch die folgenden Patente von %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Telefon Hauptsitz:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax Hauptsitz:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax Niederlassung:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;Diese Software beruht teilweise auf der Arbeit der Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;Das Bildbearbeitungs-Plug-in dieser Software wurde mit dem Adobe Software Developer&apos;s Kit erstellt.&lt;br&gt;&lt;b&gt;Flickr und Dropbox&lt;/b&gt;&lt;br&gt;Dieses Produkt verwendet die Flickr-API, wird aber von Flickr weder unterstützt noch zertifiziert. Dieses Produkt verwendet die Dropbox-API, wird aber von Dropbox weder unterstützt noch zertifiziert.&lt;/p&gt;</translation>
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
        <translation>Analoge Verstärkung</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Rahmen werden gesucht ...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>Die benutzerdefinierte Einstellung „Rahmen finden: Erweiterung“ hat zu einem unbrauchbaren Scanrahmen geführt. Die Erweiterung wurde deshalb angepasst.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Rahmen werden erstellt ...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>Warte auf hoch
aufgelöste Daten ...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>Vorbereitung ...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>Analysefenster wird vorbereitet...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>Die Zeilen dieser Tabelle lassen sich nicht unterscheiden.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>Zeile %1 ist nicht mehr in der Tabelle.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>Hier können keine Zeilen hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>Hier können keine Zeilen entfernt werden.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Farbkalibrierungsvorlage</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Erweiterte Farbkalibrierungsvorlage</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>Kalibrierung erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>Die Profilierung mit Ihrer %1 war erfolgreich, mit einem durchschnittlichen Delta-E-Wert von %2. Für diese Berechnung wurden %3 Felder verwendet.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora erstellt jetzt ein individuelles Farbprofil für Ihren Scanner, um die Farbtreue zu verbessern.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>Viel Freude mit genauen Farben!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>Wir empfehlen, die Kalibrierung regelmäßig und insbesondere nach Temperaturschwankungen zu wiederholen. Mehr darüber, was ein durchschnittlicher Delta-E-Wert ist, erfahren Sie </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>hier!</translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation>Masken löschen</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>Wählen Sie die zu löschenden Masken:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>Farbmodi wählen</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>Wählen Sie die Farbmodi für die aktuelle Aufgabe:</translation>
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
        <translation>Graustufen 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>Graustufen 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>Graustufen 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>Graustufen 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>SW 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>Zielmodus wählen</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>Wählen Sie den Zielmodus für die aktuelle Aufgabe:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Tonaquist-Profile löschen</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>die installierte Velmora-Version und ihre Build-Kennung</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>die Sprache der Benutzeroberfläche</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>der Name des Betriebssystems</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>die Produktkennung des angeschlossenen Scanners</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Velmora-Aktualisierungen</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Wir möchten Ihnen kostenlose Softwareaktualisierungen bereitstellen, die Leistung und Stabilität der Velmora-Software verbessern, Fehler beheben und sogar neue kostenlose Funktionen enthalten können. Sie sollen unser Produkt bestmöglich nutzen können.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>Ihre Privatsphäre ist uns wichtig. Gemäß den Datenschutzgesetzen bitten wir Sie daher um Ihre Zustimmung, die für kostenlose Aktualisierungen nötigen Daten zu senden.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>Die Verbindung ist verschlüsselt, und die Daten werden nicht an Dritte weitergegeben. Übermittelte Daten:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>Ich stimme der Übertragung von Daten zum Herunterladen kostenloser Velmora-Aktualisierungen auch künftig zu.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>Ich stimme der Übertragung von Daten zum Herunterladen der kostenlosen Velmora-Aktualisierung dieses Mal zu.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(Falls Sie es sich später anders überlegen, können Sie die Einstellungen zur Datenübertragung in den Velmora-Einstellungen auf der Registerkarte „Allgemein“ zurücksetzen.)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>Dialog erweitern</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>Dialog einklappen</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>Dialog abdocken</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>Dialog andocken</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Dieses Werkzeug deaktivieren und Dialog schließen</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>Dieses Werkzeug deaktivieren</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>Dieses Werkzeug aktivieren</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>Eingabeprofil: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>Das hochgeladene Bild im Dropbox-Ordner anzeigen</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Dropbox-Konto:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>In Dropbox teilen</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Teilen in Dropbox fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Bei der Verbindung mit Dropbox ist ein Problem aufgetreten.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>Bitte erlauben Sie Velmora den Zugriff auf Ihr Dropbox-Konto, indem Sie auf der soeben geöffneten Webseite auf „Allow“ klicken.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Geben Sie hier den Autorisierungscode ein, den Sie von Dropbox erhalten haben.</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>Normalprogramm</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Zeitautomatik</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Blendenautomatik</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>Kreativprogramm</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>Actionprogramm</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Porträtmodus</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Landschaftsmodus</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>Mittenbetont</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>Mehrfeld-Spot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Selektiv</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Kunstlicht</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Schönes Wetter</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>Tageslicht-Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>Tagweiß-Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>Kaltweiß-Leuchtstofflampe</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>Weiß-Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Normlicht A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Normlicht B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Normlicht C</translation>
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
        <translation>ISO-Studio-Kunstlicht</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Andere Lichtquelle</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>Blitz nicht ausgelöst.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>Blitz ausgelöst.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>Blitzreflexion nicht erkannt.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>Blitzreflexion erkannt.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>Blitz ausgelöst, Zwangsblitz</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>Blitz ausgelöst, Zwangsblitz, Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>Blitz ausgelöst, Zwangsblitz, Reflexion erkannt</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>Blitz nicht ausgelöst, Zwangsblitz</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>Blitz nicht ausgelöst, Automatik</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>Blitz ausgelöst, Automatik</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>Blitz ausgelöst, Automatik, Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>Blitz ausgelöst, Automatik, Reflexion erkannt</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Keine Blitzfunktion</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>Blitz ausgelöst, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion erkannt</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion erkannt</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>Blitz ausgelöst, Automatik, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>Blitz ausgelöst, Automatik, Reflexion nicht erkannt, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>Blitz ausgelöst, Automatik, Reflexion erkannt, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Belichtungsreihe automatisch</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Manueller Weißabgleich</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Nachtszene</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Nahaufnahme</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Fernaufnahme</translation>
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
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>Bits pro Kanal</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> Bit</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>Dokumentname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>Kanäle pro Pixel</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> Kanäle</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Urheber</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Belichtungsprogramm</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>Filminfo</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>Digitalisierungsdatum</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>Größte Blende</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>Motiventfernung</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> Meter</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Belichtungsmessung</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>Auflösung der Brennebene</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Benutzerkommentar</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>Blitzenergie</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>Digitalzoomfaktor</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>Brennweite (Kleinbild)</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>Aufnahmeart</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>Verstärkungsregelung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Motiventfernungsbereich</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>Eindeutige Bild-ID</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Bildtitel</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Bildpfad</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Facebook-Benutzer</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Flickr-Benutzer</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Picasa-Benutzer</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>Farbtemperatur</translation>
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
        <translation>Eingabebild</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>Verwendeter Filmhalter</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>Filmhalterpositionen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>Rahmenerkennung nach Wertänderung starten</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>Rahmenerkennung sofort nach einer Änderung der Algorithmuseinstellungen ausführen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> Gamma </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> Boxfilter</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Vertikale Linie</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>Diagonale Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ausgewähltes Messobjekt kopieren&lt;/p&gt;&lt;p&gt;STRG+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ausgewähltes Messobjekt löschen&lt;/p&gt;&lt;p&gt;ENTF&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Messobjekt hinzufügen, je nach aktivem Reiter&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Aktuelle Rahmenerkennung abbrechen</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>Einstellungen der Suche nach Referenzpunkten</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>Soll der Filmhalter nach Referenzpunkten durchsucht werden?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>Referenz-Suchbereich, Schwellenwertbild und gefundene Referenzpunkte einblenden</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>Deckkraft von Referenz-Suchbereich, Schwellenwertbild und Referenzpunkten</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>Toleranz für den erwarteten Abstand zwischen je zwei gefundenen Referenzpunkten</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>Gammafilterung auf das ganze Bild angewandt</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>Weichgezeichnetes Bild einblenden</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>Angewandter Gammawert</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>Deckkraft des eingeblendeten Hintergrundbilds</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>Anzahl der Boxfilter für das Weichzeichnen</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>Deckkraft des eingeblendeten weichgezeichneten Bilds</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>Einstellungen der Suche nach der Ausrichtung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Suchbereiche und Zwischenergebnisse der Suche nach der Bildausrichtung einblenden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deckkraft der eingeblendeten Suchbereiche und Zwischenwerte der Ausrichtungssuche&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>Gefundene kurze Ränder der Filmstreifen einblenden</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>Deckkraft der eingeblendeten kurzen Ränder gefundener Filmstreifen</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>Deckkraft der eingeblendeten kurzen Ränder gefundener Filmstreifen</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>Vertikale Suchbereiche und Schwellenwertbild einblenden</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>Deckkraft der eingeblendeten vertikalen Suchbereiche und des Schwellenwertbilds</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>Horizontale Suchbereiche und Schwellenwertbild einblenden</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>Deckkraft der eingeblendeten horizontalen Suchbereiche und des Schwellenwertbilds</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>Schwellenwertbild einblenden</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>Deckkraft des eingeblendeten Schwellenwertbilds</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>Linke Position der ausgewählten Linie</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>Rechte Position der Linie</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>Linke Position</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>Rechte Position</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>Obere Position</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>Untere Position</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>Startposition links</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>Startposition oben</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>Endposition links</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>Endposition oben</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>Linke Position</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>Alle Messobjekte in einer XML-Datei speichern.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>STRG+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>Messobjekt aus einer gespeicherten XML-Datei laden.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>STRG+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>Rahmenerkennung mit den gewählten Einstellungen starten.</translation>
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
        <translation>Verarbeiten</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>Datenbank der eingefügten Bilder</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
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
        <translation>Entrasterung</translation>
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
        <translation>Gradation</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR Teil 1</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR Teil 2</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR Teil 3</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR Teil 4</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>Farbmodus noch nicht bekannt</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>CMS-Einstellungen</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>Bildfarbmodus</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>Eingabeprofil</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>Kein eingebettetes Profil</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>Eingebettetes Profil</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>Eingebettetes Profil bevorzugen.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>Ausgabeprofil</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>Kein Profil</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>Eingabeprofile</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>Bidirektionale Profile</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>Ausgabeprofile</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>Kameraeinstellungen</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Exakte Vorschau wird vorbereitet.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>Für das Klonwerkzeug muss
der HQ-Modus aktiviert sein.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Auto-Scan 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>getrennt</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>transparent</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>additiv</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>Das Bild wird in voller Größe geladen und verarbeitet, um das Histogramm zu berechnen. Bitte warten.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>Das Eingangshistogramm zeigt derzeit eine verkleinerte Bildvorschau.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Ein Klick auf diese Schaltfläche erstellt und zeigt das Histogramm des Bildes in voller Größe.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>Graustufen:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>Rot: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>Grün: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>Blau: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Auto-Scan 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit dem Radiergummi schließen Sie Bereiche von der Korrektur aus. Mit der Alt-Taste kehren Sie die Wirkung dieses Werkzeugs um.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>Satzbelichter (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>Fotoqualität 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>Fotoqualität 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>Entwurf (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Web (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>Zoll</translation>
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
        <translation>Pica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>Pixel</translation>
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
        <translation>Keine Rahmenerkennung</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>Keine Rahmeneinstellungen</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Automatische Rahmenerkennung beim Stapelscan ausführen</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>Der Scanbereich wird automatisch angepasst, wenn ein Bild zum ersten Mal in der Vorschau erscheint, oder beim Stapelscan, falls keine Vorschau erstellt wurde.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>Die analoge Verstärkung ist im Negativmodus deaktiviert.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>Analoge Verstärkung für jeden Farbkanal einstellen.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;keine&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spezial</translation>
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
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>Das in das aktuell gewählte Bild eingebettete ICC-Profil ist zwischengespeichert als</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>Das zuvor gewählte Eingabeprofil wird wegen Tonaquist ignoriert</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>Die Wahl des Eingabeprofils ist deaktiviert. Bitte wählen Sie zuerst ein Farbmanagement-Modul für die Umwandlung „Eingabe -&gt; Arbeitsfarbraum“.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Wahrnehmungsorientiert</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Rel. farbmetrisch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Abs. farbmetrisch</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Ordner wählen:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>Auto-CCR</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS-Stich</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H-Stich</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S-Stich</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>Exportieren</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>Der Zielmodus integrierter Aufgaben kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>Ungültige Datei gewählt</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora kann die gewählte Audiodatei nicht abspielen.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Internen Farbraum wählen.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>Ein aktiviertes Eingabeprofil stört die automatische Belichtung.&lt;br&gt;Die Option „Automatische Belichtung“ wird deshalb deaktiviert.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>Der interne Farbraum wurde auf ECI RGB v2 gesetzt.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>Der interne Farbraum wurde auf Adobe RGB gesetzt.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>Die automatische Belichtung würde das Farbmanagement stören – die Eingabeprofile werden deshalb deaktiviert.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>Die Aktivierung kann das Programm verlangsamen!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>Zusätzliche Berechnungen auf sehr großen Datenmengen sind nötig! Das kann das Programm verlangsamen und sollte mit Bedacht aktiviert werden.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>Die gewählte Voreinstellung für Werkzeugdialoge ändert für alle Scanrahmen Position und Zustand aller Dialoge, die sie enthält. Aktivierte Werkzeuge, die nicht in der Voreinstellung enthalten sind, werden zurückgesetzt und geschlossen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>Werkzeug-Voreinstellung anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>Eine Voreinstellung mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>Die Werkzeug-Voreinstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>Die Werkzeug-Voreinstellung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>Zurücksetzen erfolgreich!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora fragt Sie um Erlaubnis, bevor persönliche Aktualisierungsdaten gesendet werden.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Name der Aufgabe:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>Aufgabenname </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> existiert bereits! Bitte zuerst entfernen.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>Aktuelle Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>Möchten Sie die benutzerdefinierte Aufgabe wirklich löschen: </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>Integrierte Aufgaben können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>Scanauflösung zu hoch!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>Ihre aktuellen Einstellungen würden die maximale optische Auflösung des Scanners überschreiten.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>Wenig Speicherplatz</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>Mit Ihren aktuellen Einstellungen sind nur noch %1 weitere Archivläufe möglich, bevor der Speicherplatz erschöpft ist.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>Die gewählte Rahmeneinstellung %1 ist nicht mit dem gewählten Scanmedium kompatibel und kann nicht verwendet werden!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>Die gewählte Rahmeneinstellung %1 ist nicht mit dem gewählten Ausgabefarbformat kompatibel und kann nicht verwendet werden!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Passwort geändert</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>Das Passwort wurde geändert!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>Es wurde kein Passwort gesetzt!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Der Einzelarchivmodus konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;Standard&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Auto-Scan 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>Exakte Vorschau aktiviert.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>Exakte Vorschau für den gesamten Bereich aktiviert.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>Exakte Vorschau deaktiviert.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Exakte Vorschau wird vorbereitet.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Auto-Scan 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit dem Marker stimmen Sie die Erkennungsstärke in ausgewählten Bildbereichen fein ab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit dem Radiergummi schließen Sie Bereiche von der Korrektur aus.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>Farbe zurücksetzen</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>Neue Voreinstellung</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>Titel der Voreinstellung:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>Skalierungseinstellungen</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>Interpolationsverfahren</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Tonaquist-Profil kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>Profil existiert bereits!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>Filmname (Hersteller Marke Typ):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Auto-Scan 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Weniger automatische Schärfe (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Weniger automatische Schärfe</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Automatische Schärfe</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Mehr automatische Schärfe</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Mehr automatische Schärfe (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Benutzerdefiniert</translation>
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
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>Kein Name angegeben!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>Kein Pfad angegeben!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>Der angegebene Pfad existiert nicht und konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>Der angegebene Pfad ist kein Ordner!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>Gewähltes Ausgabefarbformat und Rahmeneinstellung sind nicht kompatibel!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>Gewähltes Scanmedium und Rahmeneinstellung sind nicht kompatibel!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>Die Ausgabegröße ist nicht angegeben!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>Keine Rahmeneinstellungen</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>Das alte Passwort ist nicht korrekt!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV-Einstellungen (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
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
        <translation>Drehung</translation>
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
        <translation>Sättigung</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Skalierung</translation>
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
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation>Verarbeitete Datei</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>Erstellungsdatum/-uhrzeit</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>In %1 anzeigen</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>Im Ordner gespeichert</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>Name der verarbeiteten Datei</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>Vorschaubild; die Bildgröße ändern Sie mit dem Schieberegler unten in der Tabelle</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>Um das verarbeitete Bild anzusehen, klicken Sie auf das Augensymbol; es öffnet sich in Ihrem Standard-Bildbetrachter.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>Größe der verarbeiteten Bilddatei</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>Datum und Uhrzeit der Verarbeitung der Datei</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>Existiert der übergeordnete Ordner noch? Klicken Sie auf das Symbol %1, um ihn zu öffnen</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>Pfad zum Ordner, in dem das verarbeitete Bild gespeichert wurde</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>Problem mit der Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>Das hochgeladene Bild im Flickr-Fotostream anzeigen</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Flickr-Konto:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>Neues Album</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Bei der Verbindung mit Flickr ist ein Problem aufgetreten.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Teilen in Flickr fehlgeschlagen</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>In Flickr teilen</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Bitte klicken Sie auf OK, sobald Sie die Autorisierung in Ihrem Webbrowser abgeschlossen haben.</translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation>Fotostream</translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation>Ordner wählen:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>Ordner wählen:</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>Zoll</translation>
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
        <translation>Pica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>Pixel</translation>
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
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Volle Auflösung</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>Beispieldatei anzeigen</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>Beispieldatei nicht gefunden: </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>HTML-Vorschaudatei kann nicht erzeugt werden: </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>Die maximale Bildgröße</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>wurde überschritten</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 unterstützt nur</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>Dateigrößen bis 4 GB</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG unterstützt Flächen</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>bis 65535x65535 Pixel</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 unterstützt bis</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>bis 65535x65535 Pixel</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD unterstützt Flächen</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>bis 30000x30000 Pixel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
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
        <translation>Pica</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Sehr groß</translation>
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
        <translation>8x10 Zoll</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 Zoll</translation>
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
        <translation>Standard-TV</translation>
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
        <translation>Hoch (600 ppi)</translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Standard (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Niedrig (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Eigene Farbe wählen</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>Vollbildmodus wird vorbereitet...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>Drücken Sie ESC, um die Ansicht „Licht aus“ zu verlassen.</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>Drücken Sie ESC, um die Vollbildansicht zu verlassen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>Der aktive Scanrahmen liegt außerhalb des sichtbaren Bereichs.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>Die Ansicht „Licht aus“ kann nur verwendet werden, wenn der aktive Scanrahmen im Vorschaubereich sichtbar ist.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>Erwartete Prüfsumme</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>Tatsächliche Prüfsumme</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>Achtung! Die Rohdaten des Bildes wurden seit ihrer Erstellung verändert.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>Das Eingangs-CMS-Profil wurde nicht gefunden und auf den Standard zurückgesetzt. Erwartetes Profil:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>Einstellungen von einem Rahmen in einen oder mehrere Rahmen kopieren</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>Ausgabe</translation>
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
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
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
        <translation>Ein Filmhalter liegt nicht richtig auf dem Flachbett. Bitte korrigieren.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>Bitte legen Sie den Filmhalter richtig ein, um die Ergebnisse der automatischen Rahmenerkennung zu verbessern.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>Die Rahmenerkennung benötigt einen Vorschau-Scan. Bitte verwenden Sie die Rahmenerkennung nach einem Vorschau-Scan.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Soll Velmora jetzt automatisch einen Vorschau-Scan ausführen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>Sichtbarer Bereich zu klein!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>Die filmhalterbasierte Rahmenerkennung sucht in einem vordefinierten Bereich der Größe (%1/%2) mm. Der aktuell sichtbare Bereich ist nur (%3/%4) mm groß und kann daher nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>Der sichtbare Bereich enthält keine gültigen Daten!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>Die filmhalterbasierte Rahmenerkennung sucht in einem vordefinierten Bereich der Größe (%1/%2) mm. Der aktuell sichtbare Bereich enthält keinen Bereich dieser Größe und kann daher nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>Hotfolder: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>Ordner %1 ist nicht angegeben</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>Eine Datei namens %1 existiert bereits</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>Kein Schreibzugriff auf Ordner %1</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>Kein Name angegeben!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>Der Name „%1“ kann nicht als Dateiname verwendet werden!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>Der Ordner %1 wird bereits verwendet. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>Die Rahmeneinstellung %1 existiert nicht mehr!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>Der %1-Ordner %2 existiert nicht und konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>hoch</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>dringend</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>Die HotFolder %1 und %2 speisen sich gegenseitig: Die Ergebnisse des einen würden vom anderen ohne Ende erneut verarbeitet. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>Der %1-Ordner %2 ist kein absoluter Pfad: Ein HotFolder nennt seine Ordner von der Wurzel aus, etwa /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>Die Bildeinstellung %1 kann nicht verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>Der Archivordner ist ein Dateiordner, in den der Hotfolder die unverarbeiteten Originaldateien verschiebt.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Archivordner</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>Geben Sie einen Ordner an, in den der Hotfolder die unverarbeiteten Originaldateien nach erfolgreicher Verarbeitung verschieben soll. Mehrere Hotfolder können denselben Archivordner verwenden.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Klicken Sie auf das Ordnersymbol, um einen Ordner zu wählen oder einen neuen anzulegen. Quell-, Ziel-, Archiv- und Fehlerordner müssen verschiedene Ordner sein.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Quellordner, den der Hotfolder auf eingehende Dateien überwachen soll</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>Dateibrowser des Systems öffnen, um einen Ordner anzugeben</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Name des Hotfolders</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Beschreibung des Hotfolders</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Hotfolder-Priorität; Hotfolder mit höherer Priorität werden vor Hotfoldern mit niedrigerer Priorität verarbeitet</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>Legen Sie einige Grundeinstellungen für Ihren neuen Hotfolder fest: Geben Sie einen Namen, eine Beschreibung (optional) ein und wählen Sie eine Priorität. Wenn mehrere Hotfolder gleichzeitig verarbeiten, laufen die mit höherer Priorität schneller.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>Der Name „%1“ ist nicht eindeutig!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>Fehlende Rahmeneinstellungen:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>Die aufgeführten Rahmeneinstellungen können nicht entfernt werden, da sie von laufenden Hotfoldern verwendet werden: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>Die aufgeführten Rahmeneinstellungen sind Hotfoldern zugeordnet: %1!
Möchten Sie sie wirklich löschen? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>Diese Rahmeneinstellungen können nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>Rahmeneinstellungen löschen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>Einige Hotfolder sind ungültig!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>Ihr neuer Hotfolder wurde erfolgreich angelegt.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>Ihr Hotfolder ist bereit: Klicken Sie auf die allgemeine Start-Schaltfläche unten rechts im Hauptfenster, um alle Hotfolder zu starten. In der Tabellenansicht starten Sie einzelne Hotfolder durch Klick auf die Einträge der Spalte Start/Stopp.</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>Der neu angelegte Hotfolder ist ungültig!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>Der Hotfolder wurde nicht geändert!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>Nicht gespeicherte Änderungen!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>Sie haben die Einstellungen des Hotfolders %1 geändert, ohne sie zu speichern. Automatisch speichern?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>Ein Hotfolder kann nur kopiert werden, wenn er keine aktuellen Fehler hat</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Fehlerbeschreibung:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>Hotfolder löschen</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>Möchten Sie die ausgewählten Hotfolder wirklich löschen?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>Nicht alle Hotfolder konnten gestartet werden:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>Hotfolder verarbeiten</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>Einige Hotfolder verarbeiten gerade! Verarbeitung beenden?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>Die Definition %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>Die Optionen des Farbservers konnten nicht vollständig gelesen werden (%1), und damit auch nicht, welche HotFolder liefen. Diese HotFolder sind angehalten, bis Sie sie starten: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>HotFolder sind angehalten</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>Der Zielordner ist ein Dateiordner, in dem der Hotfolder die verarbeiteten Dateien ablegt.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>Bitte geben Sie einen Zielordner an. Hier legt der Hotfolder Ihre verarbeiteten Bilder ab. Mehrere Hotfolder können denselben Zielordner verwenden.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Klicken Sie auf das Ordnersymbol, um einen Ordner zu wählen oder einen neuen anzulegen. Quell-, Ziel-, Archiv- und Fehlerordner müssen verschiedene Ordner sein.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>Der Fehlerordner ist ein Dateiordner, in dem der Hotfolder Dateien ablegt, die nicht verarbeitet werden können.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Fehlerordner</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>Geben Sie einen Ordner an, in den der Hotfolder Dateien verschieben soll, die sich nicht fehlerfrei verarbeiten lassen. Mehrere Hotfolder können denselben Fehlerordner verwenden.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Klicken Sie auf das Ordnersymbol, um einen Ordner zu wählen oder einen neuen anzulegen. Quell-, Ziel-, Archiv- und Fehlerordner müssen verschiedene Ordner sein.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>Dateigröße begrenzen</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>Aktivieren, um die maximale Breite und Höhe verarbeiteter Bilder festzulegen</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>Maximale Breite verarbeiteter Bilder</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>Maximale Höhe verarbeiteter Bilder</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Ausgabeauflösung festlegen</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>Aktivieren, um eine Ausgabeauflösung anzugeben</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>Ausgabeauflösung in ppi</translation>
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
        <translation>Optional: Ausgabegröße</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>Sie können für Ihre verarbeiteten Bilddateien eine Größenbeschränkung in Pixel x Pixel oder eine Ausgabeauflösung in ppi festlegen.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>Die Beschränkungen gelten nur für Bilder, die die angegebene Größe oder Auflösung überschreiten. Kleinere Bilder werden nicht skaliert.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>Qualität der JPEG-Komprimierung</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>Optional: Dateityp</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>Wählen Sie im Auswahlmenü einen Dateityp für die verarbeiteten Dateien. Bei .jpg oder .jpg2 können Sie zusätzlich die Bildqualität und damit die Kompressionsrate festlegen. Geringere Qualität bedeutet kleinere Dateien. Bei bestimmten Dateitypen können Sie außerdem zwischen 8-Bit- und 16-Bit-Bilddaten wählen.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Wählen Sie eine Voreinstellung, die mit Velmora oder RIR erstellt wurde</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Zeigt eine ausführliche Beschreibung der verwalteten Filter, die die Rahmeneinstellung festlegt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>Liste der Voreinstellungen aktualisieren</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>Klicken, um die Anwendung zu öffnen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation>Hotfolder-Voreinstellung</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>Eine Hotfolder-Voreinstellung ist ein Satz Ihrer bevorzugten Parameter und Werkzeuge, den Sie aus der Velmora-Scannersoftware oder der Velmora-RIR-Software mit dem Befehl „Als Hotfolder-Voreinstellung exportieren“ im Menü „Rahmen“ exportieren können. Wählen Sie eine Hotfolder-Voreinstellung aus der Liste, damit Ihr Hotfolder sie automatisch anwendet.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>Wenn Sie noch keine eigene Hotfolder-Voreinstellung erstellt haben oder eine neue erstellen möchten, klicken Sie auf die Velmora-Symbole unten, um Velmora oder Velmora RIR zu starten und eine neue Hotfolder-Voreinstellung vorzubereiten.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>Sie können dieses Setup-Navrel geöffnet lassen und die Liste nach dem Export der neuen Voreinstellung mit der Schaltfläche „Neu laden“ daneben aktualisieren.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>Das Programm läuft bereits und wird in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Programm gestartet</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>Das Programm konnte nicht gestartet werden. Bitte prüfen Sie die Protokolldatei.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>Automatische Bildoptimierung wählen</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Bildautomatik</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>Automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>Die automatische Bildoptimierung optimiert Ihre Bilder hinsichtlich Lichtern, Tiefen und Helligkeit.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>Sie können eine allgemeine Optimierungsvoreinstellung („Auto“) mit oder ohne Farbstichentfernung (CCR) wählen, die für die meisten Zwecke passt, oder im Auswahlmenü unten eine der Voreinstellungen für typische Situationen wählen.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>Dieses Setup-Navrel führt Sie durch die Einrichtung eines neuen Hotfolders.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>In den folgenden Schritten geben Sie einen Namen und eine Beschreibung für Ihren Hotfolder ein. Sie legen vier verschiedene Ordner fest, die als Quellordner, Zielordner, Fehlerordner und Archivordner dienen.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>Bilder, die in den Quellordner gelegt werden, werden automatisch gemäß Ihren Einstellungen bearbeitet. Die verarbeiteten Dateien werden in den Zielordner verschoben. Zusätzlich werden die Originalbilder als Sicherung aus dem Quellordner in den Archivordner verschoben. Dateien, die sich nicht fehlerfrei verarbeiten lassen, werden in den Fehlerordner verschoben.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>Zum Schluss wählen Sie die Optimierungswerkzeuge und Einstellungen, die auf Ihre Bilder angewendet werden sollen.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Fehlerordner</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Archivordner</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>Klicken, um die Verarbeitung im zugehörigen Hotfolder zu starten oder zu stoppen</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>Verarbeitungsstatus des Hotfolders: pausiert, überwacht oder verarbeitet</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Name des Hotfolders</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>Voreinstellung des Hotfolders</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>Priorität des Hotfolders; neu eingehende Aufgaben werden nach den Prioritäten der Hotfolder eingeplant.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>Quellordner im lokalen Dateisystem, in dem eingehende Dateien überwacht werden. Diese Angabe ist erforderlich.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>Zielordner im lokalen Dateisystem, in dem verarbeitete Dateien abgelegt werden. Diese Angabe ist erforderlich.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>Fehlerordner im lokalen Dateisystem, in den Dateien verschoben werden, wenn die Verarbeitung fehlgeschlagen ist.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>Archivordner im lokalen Dateisystem, in den Dateien nach erfolgreicher Verarbeitung verschoben werden.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;Fehlt&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>Der Hotfolder ist ungültig:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>Hotfolder-Setup-Navrel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>Der Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>Der Ordner %1 existiert nicht und konnte nicht erstellt werden. Bitte prüfen Sie, ob Sie Schreibzugriff auf den Ordner haben, und versuchen Sie es erneut, oder wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>Der Quellordner ist der Dateiordner, den der Hotfolder auf eingehende Dateien überwacht.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>Der Hotfolder verwendet vier %1verschiedene%2 Ordner. Bitte geben Sie einen Quellordner an, den der Hotfolder auf eingehende, zu verarbeitende Bilder prüft. Mehrere Hotfolder können denselben Quellordner überwachen.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Klicken Sie auf das Ordnersymbol, um einen Ordner zu wählen oder einen neuen anzulegen. Quell-, Ziel-, Archiv- und Fehlerordner müssen verschiedene Ordner sein.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Erste Schritte zum Anlegen eines Hotfolders</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Verwenden Sie das Setup-Navrel, das Sie Schritt für Schritt beim Anlegen eines Hotfolders begleitet, oder </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: Klicken Sie auf „Hinzufügen“, um einen neuen Hotfolder-Eintrag in der Tabelle anzulegen</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: Geben Sie im Feld „Name“ einen Namen für den Hotfolder ein</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: optional: Geben Sie im Feld „Beschreibung“ eine eigene Beschreibung ein</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: optional: Klicken Sie auf „Aktualisieren“ und wählen Sie eine Rahmeneinstellung</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (in Varnel erstellt) aus dem Menü „Rahmeneinstellungen“</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     oder</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     Öffnen Sie die Reiter CMS und Export für weitere Einstellungen</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: optional: Wählen Sie eine Priorität aus dem Menü „Priorität“</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: Legen Sie Quell- und Zielordner an und geben Sie sie an</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: Legen Sie Fehler- und Archivordner an und geben Sie sie an</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: Klicken Sie auf die Schaltfläche „Speichern“ unten rechts, um Ihren Hotfolder anzulegen</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>Info!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>Die Mindesteinrichtung Ihres neuen Hotfolders ist abgeschlossen. Es gibt zwei optionale Schritte, falls Sie den Dateityp oder die Ausgabegröße ändern möchten. Wenn Sie diese überspringen, bleiben Dateityp, Ausgabegröße und Auflösung unverändert. Schließen Sie die Einrichtung Ihres Hotfolders mit der Schaltfläche „Fertig“ ab.</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>Profileditor</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Schritt 1 von 2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>Neutrale Vorlage drucken</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>Alle Vorlagen (Standard)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>Profileditor</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Schritt 2 von 2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>Profil anpassen</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>Beispielbild öffnen</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Profilnamen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>Profil deaktivieren</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>Profil aktivieren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>Möchten Sie die ausgewählten ICC-Profile wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>Einige der ausgewählten Profile konnten nicht gelöscht werden!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>Testvorlage</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>Profileditor</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>bearbeitet</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>Bearbeitetes ICC-Profil speichern</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>Das bearbeitete Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>Das Profil wurde nicht geändert.
Möchten Sie die Bearbeitung wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>Vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Fehler bei der Rahmensuche</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>Fehler in der Vorschau</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>Fehler bei der Suche der IT8-Vorlage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>Kein Barcode vorhanden</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>Falscher Vorlagentyp</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>Falscher IT8-Vorlagentyp!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>Der erkannte Barcode passt nicht zum gewählten Vorlagentyp. Bitte starten Sie die Kalibrierung neu.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>Unterschiedliche Vorlagentypen</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>Unterschiedlicher IT8-Vorlagentyp!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>Der erkannte Barcode weicht ab! Bitte starten Sie die Kalibrierung mit Vorlagen mit gleichem Barcode neu.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Fehler bei der Referenz</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Fehler in der Vorlage</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Fehler bei der Messung</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Fehler in der Feldhomogenität</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>Fehler in der Graustufenlinearität</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>Fehler in der mittleren Feldhomogenität</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>Fehler beim Erstellen des ICC-Profils</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta-E zu groß</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Fehler beim Speichern des ICC-Profils</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Fehler beim Aktivieren des ICC-Profils</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>ICC-Profil speichern unter:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>Alle Profile (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>Einige Zeichen der Eingabe „%1“ wurden ersetzt.
Das Ergebnis wäre „%2“.
Sind Sie einverstanden?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>Erlaubte Zeichen: normale Buchstaben in Groß- und Kleinschreibung, Ziffern, _, ., +, -, &apos;Leerzeichen&apos;, ( und ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>ICC-Profilname zu lang</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>Bitte wählen Sie einen Dateinamen mit höchstens 40 Zeichen.
Der gewählte Name „%1“ ist %2 Zeichen lang (einschließlich Endung).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>Dieses ICC-Profil existiert bereits!
Möchten Sie es überschreiben?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>Auto-IT8</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>IT8-Kalibrierung</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>oder</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Bitte klicken Sie auf „Start“.</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Vorschau-Scan</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>IT8-Vorlage suchen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>erstes</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>zweites</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>drittes</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>Zoom %1 Dia</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>Klicken Sie für einen neuen Versuch auf „Start“.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Bitte passen Sie den Scanrahmen wie gezeigt an.
Klicken Sie danach auf „Start“.</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>IT8-Ausrichtung suchen</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>Barcode wird gelesen</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Referenzdatei wird gesucht</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>Bitte ersetzen Sie die aktuelle Kalibrierungsvorlage durch Dia %1 und klicken Sie auf „Start“.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>ICC-Profil erstellen</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>die Datei endet vor ihrer letzten Zeile</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;Keine&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>Kurven ausblenden</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Kurven anzeigen</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>RGB anzeigen</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>CMY anzeigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>Zoll</translation>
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
        <translation>Pica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>RIR-Modus</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Kodachrome-Modus</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>Negativmodus</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>Eingabe &lt;html&gt;&amp;#8594;&lt;/html&gt; Intern</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>Intern &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>Intern &lt;html&gt;&amp;#8594;&lt;/html&gt; Ausgabe</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>Pfad zur Eingabe</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>Pfad zu Intern</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>Pfad zu Grau</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Ausgabe/Drucker</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>Pfad zu Ausgabe/Drucker</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Wahrnehmungsorientiert</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Rel. farbmetrisch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Abs. farbmetrisch</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Umrechnungsmethode</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>ICC-Profil einbetten</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Einzubettendes Profil</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>Pfad zum einzubettenden Profil</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Farbmanagement</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>Schwarzgrenze – Rot</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>Schwarzgrenze – Grün</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>Schwarzgrenze – Blau</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>Schwarzgrenze – Cyan</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>Schwarzgrenze – Magenta</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>Schwarzgrenze – Gelb</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>Weißgrenze – Rot</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>Weißgrenze – Grün</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>Weißgrenze – Blau</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>Weißgrenze – Cyan</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>Weißgrenze – Magenta</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>Weißgrenze – Gelb</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>Min. Rot</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>Min. Grün</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>Min. Blau</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>Min. Cyan</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>Min. Magenta</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>Min. Gelb</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>Max. Rot</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>Max. Grün</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>Max. Blau</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>Max. Cyan</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>Max. Magenta</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>Max. Gelb</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Farbraumkompression</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Farbstichentfernung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>matter</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>wärmer</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>kälter</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>weniger Magenta</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>mehr Magenta</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>mehr Rot</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>mehr Cyan</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>mehr Himmelblau</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>mehr Grün</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>mehr Blau</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>mehr Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>Radiusstufe</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Tiefenbreite</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Dunkelgrenze</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Überschärfung</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Schärfe dunkel</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Schärfe hell</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>Korrekturmodus</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Defektgröße</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>Raster (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>Text erhalten</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Gamma Out</source>
        <translation>Gamma Ausgabe</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>Helligkeit Rot</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>Helligkeit Grün</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>Helligkeit Blau</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>Kontrast Rot</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>Kontrast Grün</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>Kontrast Blau</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>Lichter Rot</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>Lichter Grün</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>Lichter Blau</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>Mitteltöne Rot</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>Mitteltöne Grün</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>Mitteltöne Blau</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>Tiefen Rot</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>Tiefen Grün</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>Tiefen Blau</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>Prozess- und Filterliste nicht verfügbar</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (Ebene %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (Ebene %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (Ebene %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Weiche Tiefen</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>Defekttyp</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>&apos;Alle Defekte bearbeiten&apos;</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>&apos;Schwarze Defekte bearbeiten&apos;</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>&apos;Weiße Defekte bearbeiten&apos;</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>Farbmatrix 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>Farbmatrix 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>Luminanzwerte</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>Gewichtung Blau</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>Gewichtung Grün</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>Gewichtung Rot</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>Stützpunkte Rot (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>Stützpunkte Grün (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>Stützpunkte Blau (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>Stützpunkte Cyan (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>Stützpunkte Magenta (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>Stützpunkte Gelb (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>Stützpunkte neutral (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>Stützpunkte (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>Speichern... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Das PDF konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>Als Bild speichern... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Film-URL konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora konnte die richtige URL für den Startfilm nicht ermitteln.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Sie können den Film hier ansehen:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>Dateiformatversion</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>Dienstkennung</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>Umschlagnummer</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>Umschlagpriorität</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>Sendedatum</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>Sendezeit</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>ARM-Kennung</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>ARM-Version</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>Objekttypreferenz</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>Objektattributreferenz</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>Bearbeitungsstatus</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>Redaktionelle Aktualisierung</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>Dringlichkeit</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>Themenreferenz</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>Zusatzkategorie</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>Fixture-Kennung</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>Code des Inhaltsorts</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>Name des Inhaltsorts</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Freigabedatum</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Freigabezeit</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Ablaufzeit</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>Besondere Anweisungen</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>Empfohlene Aktion</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>Referenzdienst</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>Referenzdatum</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Referenznummer</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>Digitales Erstellungsdatum</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>Digitale Erstellungszeit</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>Ursprungsprogramm</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>Objektzyklus</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>Titel des Autors</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>Ortsteil</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>Bundesland/Kanton</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>Übertragungsreferenz</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Bildnachweis</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>Copyright-Vermerk</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>Verfasser der Beschreibung</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>Gerasterte Beschreibung</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>Sprachkennung</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>Jobmanager</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>Auftragsaktionen</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Auftrag öffnen</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Neuen Auftrag erstellen</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>Einstellungen des aktuellen Auftrags zurücksetzen</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>Liste der aktuell geladenen Aufträge</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>Verarbeitung des aktuellen Auftrags abbrechen</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>Laden des Auftrags abbrechen</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>Speichern des Auftrags abbrechen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Um dieses Werkzeug zu deaktivieren und seinen Dialog zu schließen, warten Sie bitte, bis der aktuelle Auftrag abgeschlossen ist, oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Dieses Werkzeug deaktivieren und Dialog schließen</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>Auftrag laden</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>Keine Aufträge zum Laden</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>Aktueller Auftrag:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora kann die Datei nicht finden!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora kann nicht alle Ihre Dateien finden!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Entfernen oder benennen Sie Dateien nicht um, nachdem Sie sie dem Jobmanager hinzugefügt haben. Wenn Sie Dateien umbenannt oder entfernt haben, machen Sie die Änderungen bitte rückgängig und versuchen Sie es erneut, oder beginnen Sie von vorn.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>Alle Filtereinstellungen</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>Bildautomatik anwenden</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>Einstellungen der Scanabmessungen kopieren</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>Ausgabepfad einbeziehen</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>Ausgabedateinamen einbeziehen</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>Auflösung einbeziehen</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>Rahmenerkennung</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>Bildausrichtung einbeziehen</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>Farbformat und Farbtiefe</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>%1 übernehmen und anwenden</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>Einstellungen wählen und anwenden</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>Wenn aktiviert, wird diese Filtereinstellung kopiert</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>Keine Filter verfügbar</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>Wenn aktiviert, werden alle Filter kopiert</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Kodachrome-Modus</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>Negativmodus</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>Positivmodus</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, wird die Art des Filmmaterials kopiert</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, werden Farbformat und Farbtiefe kopiert</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, wird nach dem Laden des Bildes die Rahmenerkennung angewendet</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, wird nach dem Laden/Scannen des Bildes die Bildautomatik angewendet</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, wird die Bildausrichtung kopiert</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, werden die Einstellungen der Scanabmessungen kopiert</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, werden die Einstellungen der Scanauflösung kopiert</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, wird der Ausgabepfad kopiert</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>Wenn aktiviert, wird der Ausgabedateiname kopiert</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>Auftragsparameter einfügen</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>Wählen Sie mindestens einen Auftragseintrag.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Rahmen Nr.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden verbunden:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Keine Taskwarden-
Verbindung hergestellt</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Jobmanager-iOS-
Überwachung deaktiviert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Tonaquist-Profile werden geladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>Hilfe zu Velmora finden Sie in der Online-Hilfe des Programms (Menü Hilfe).
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>Kontakt zum Support: Nutzen Sie die Supportanfrage im Menü Hilfe des Programms, die diese Datei mitsendet.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>Diese Datei enthält Informationen für das Support-Team. Sie können vor dem Senden jeden Teil löschen, den Sie nicht weitergeben möchten.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>Bildabmessungen</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>Densitometer</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> Vorschau</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>Navigator</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verarbeitet</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>Alle Hotfolder starten</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>Alle Hotfolder stoppen</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Öffnet das Setup-Navrel, das Sie Schritt für Schritt beim Anlegen eines neuen Hotfolders begleitet.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>Neuen Hotfolder hinzufügen; hebt die Auswahl des aktuellen Hotfolders auf und leert die Hotfolder-Eigenschaften für neue Werte.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>Ausgewählte Hotfolder entfernen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>Ausgewählte Hotfolder kopieren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Name des Hotfolders</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Beschreibung des Hotfolders</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Wählen Sie eine Voreinstellung, die mit Velmora oder RIR erstellt wurde</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>Zeigt eine ausführliche Beschreibung der verwalteten Filter, die durch die Rahmeneinstellung festgelegt sind.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>Aktualisiert die Liste der Voreinstellungen, wenn Sie eine neue Einstellungsvoreinstellung erstellt haben</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Hotfolder-Priorität; Hotfolder mit höherer Priorität werden vor Hotfoldern mit niedrigerer Priorität verarbeitet</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Quellordner, den der Hotfolder auf eingehende Dateien überwachen soll</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>Zielordner, in dem der Hotfolder verarbeitete Dateien ablegen soll</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Fehlerordner</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>Fehlerordner, in den der Hotfolder die Originaldatei verschieben soll, wenn die Verarbeitung fehlschlägt</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Archivordner</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>Archivordner, in den der Hotfolder die Originaldateien nach der Verarbeitung verschieben soll</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>Geänderte Eigenschaften im Hotfolder speichern</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>Standard-Eingabeprofil</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>Eingebettetes bevorzugen</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>Arbeitsfarbraum</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Ausgabeprofil</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Umrechnungsmethode</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Bildautomatik</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>Rahmenerkennung</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>Datei umbenennen in:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>Dateigröße begrenzen</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Ausgabeauflösung festlegen</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Zeilenhöhe für größere Miniaturen ändern</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Hotfolder anlegen, ändern oder löschen</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Laufende Hotfolder-Prozesse anzeigen</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Abgeschlossene Hotfolder-Prozesse anzeigen</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Einstellungen des Programms Kelvara ändern</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Wahrnehmungsorientiert</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Rel. farbmetrisch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Abs. farbmetrisch</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>Es gab eine neue Rahmeneinstellung!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>Es gab %1 neue Rahmeneinstellungen!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>Es wurden keine neuen Rahmeneinstellungen gefunden und keine vorhandenen gelöscht!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>Eine Rahmeneinstellung wurde entfernt!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>Es wurden %1 Rahmeneinstellungen entfernt.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>Rahmeneinstellungen neu geladen!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>Blendet den unteren Teil des Fensters mit den genauen Eigenschaften des ausgewählten Hotfolders aus.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>Zeigt den unteren Teil des Fensters mit den genauen Eigenschaften des ausgewählten Hotfolders.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>Wenn aktiviert, läuft der Hotfolder weiter, auch wenn die Benutzeroberfläche geschlossen ist. Die Benutzeroberfläche lässt sich über das Hotfolder-Symbol im Infobereich wieder öffnen.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>Wenn aktiviert, wird der Hotfolder beim Starten Ihres Computers automatisch gestartet</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>Animationsdauer</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Legt die Animationsgeschwindigkeit der andockbaren Fenster fest. Der Schieberegler stellt die Animationsdauer zwischen 1 Sekunde (langsam) und 0 Sekunden (schnell, keine Animation) ein.</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Legt die Animationsgeschwindigkeit mehrerer Elemente der Benutzeroberfläche fest. Der Schieberegler stellt die Animationsdauer zwischen 1 Sekunde (langsam) und 0 Sekunden (schnell, keine Animation) ein.</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>Alte Einträge in der Datenbank behalten</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>Anzahl der Tage, die alte Einträge verarbeiteter Dateien in der Datenbank behalten werden. Der Wert 0 bedeutet, dass Einträge unbegrenzt behalten werden.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>für </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Anzahl der Tage, die alte Einträge verarbeiteter Dateien in der Datenbank behalten werden.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>Verarbeitung der Dateien starten, sortiert nach</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>Beim Start analysiert ein Hotfolder seinen Quellordner. Je nach gewähltem Menüwert wird die Liste der aktuellen Bilddateien sortiert und dann verarbeitet.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>Programm zum Anzeigen von Bildern festlegen</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>Bitte wählen Sie ein Programm zum Anzeigen von Bilddateien, andernfalls wird der Standard-Bildbetrachter verwendet.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Standard-Bildbetrachter&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>Dialog zur Wahl eines Programms öffnen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>Klicken, um den eingestellten Bildbetrachter zu öffnen</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>Mit Bild testen</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>Ausgewählte Rahmeneinstellungen entfernen</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>Markierte Rahmeneinstellungen löschen</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>Rahmeneinstellung zum Löschen wählen</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...Maske in Arbeit </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>Maske_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;Neue Polygonmaske&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;Neue Pfadmaske&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;Neue Pinselmaske&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;Bearbeiten&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;Umkehren&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;Verschieben&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;Hinzufügen&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;Abziehen&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;Löschen&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;Keine Aktion&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>Nicht mit dem Server verbunden</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>Der Film kann nicht geöffnet werden. Die Filmdatei wurde auf dem Datenträger nicht gefunden. Velmora darf die Datei nicht herunterladen.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>Dieses Werkzeug minimieren, sodass nur ein Eintrag sichtbar ist</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>Dialogfenster dieses Werkzeugs auf seine Größe vor dem Minimieren zurücksetzen</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Dieses Werkzeug deaktivieren und Dialog schließen</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Velmora-Supportanfrage</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte beschreiben Sie Ihr Problem kurz und klicken Sie auf „Anfrage senden“.&lt;/p&gt;&lt;p&gt;Ihre Einstellungen und Protokolldaten werden für die Supportanalyse angehängt. Alle Daten werden über eine verschlüsselte Verbindung übertragen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Sprachauswahl:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>E-Mail-Adresse: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>E-Mail-Adresse bestätigen: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>Ticketnummer (optional): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>Beschreiben Sie hier Ihr Problem: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>Datenübertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>Bitte bestätigen Sie Ihre E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>Bitte geben Sie eine gültige Ticketnummer ein oder beschreiben Sie Ihr Problem im entsprechenden Textfeld.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Bitte geben Sie eine gültige Ticketnummer ein oder lassen Sie dieses Feld leer.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>Protokoll- und Einstellungsdateien nicht gefunden! Bitte wenden Sie sich an unseren Support.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora konnte das Einstellungsarchiv nicht öffnen. Bitte wenden Sie sich an unseren Support.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora konnte die benötigten Daten nicht übertragen.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Bitte wenden Sie sich an unseren Support, falls diese Fehlermeldung erneut erscheint.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>Daten erfolgreich übertragen</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora hat die benötigten Daten erfolgreich übertragen.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>Dieser Dialog kann geschlossen werden.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>Ein SSL-Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora konnte keine sichere Verbindung
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>zum Server herstellen. Folgende SSL-Fehler
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>sind aufgetreten:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>Textfeld für die Bildbeschreibung</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>Verfasser der Beschreibung:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>Textfeld für den Namen des Verfassers der IPTC-Daten</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>Textfeld für die Bildüberschrift</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>Besondere Anweisungen:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>Textfeld für besondere Anweisungen</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>Textfeld für den Namen des Bildautors</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>Titel des Autors:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>Textfeld für den Titel, den der Autor seinem Bild gegeben hat</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Bildnachweis:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>Textfeld für den Bildnachweis, meist Fotograf und Bildagentur</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>Textfeld für den Erstveröffentlicher dieses Bildes</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>Textfeld für den formalen Namen dieses Bildes, oft der Dateiname</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Erstellungsdatum:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>Erstellungsdatum wählen</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>Textfeld für die Stadt der Aufnahme</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>Bundesland/Kanton:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>Textfeld für Bundesland oder Kanton der Aufnahme</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>Textfeld für das Land der Aufnahme</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>Übertragungsreferenz:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>Textfeld für den Ort, von dem das Bild ursprünglich übertragen wurde</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>Copyright-Vermerk:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>Textfeld für Copyright-Vermerke wie Jahr, ganz oder teilweise geschützt, Name des Rechteinhabers usw.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Bildnachweis</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>„Heute“ als Erstellungsdatum wählen</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>Stichwörter oder Wortgruppen eingeben und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>Liste der Stichwörter, die dieses Bild beschreiben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>Neues Stichwort hinzufügen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>Wählen Sie ein Stichwort, geben Sie ein neues ein und klicken Sie auf diese Schaltfläche, um es zu ersetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>Ausgewähltes Stichwort löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>Maximale Länge erreicht</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>Die IPTC-Werte konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>Die Datei ist für IPTC-Werte zu groß.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>Die Datei enthält keine IPTC-Werte.</translation>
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
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>Bildqualität einstellen; höhere Qualität ergibt größere Dateien</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Einen vordefinierten Qualitätsfaktor wählen</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Qualitätsfaktor in Prozent</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>Baseline (Standard)</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>Standard-JPEG-Komprimierung</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>Baseline (optimiert)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>Komprimierung für kleine Dateien optimieren; die Datei öffnet sich eventuell etwas langsamer</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressiv</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Komprimierung für das Web optimieren; die Datei wird eventuell etwas größer</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>Verlustbehaftet</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>Komprimierungsart wählen</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>Komprimierungsart wählen</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>Komprimierung über die Qualität einstellen; höhere Qualität ergibt größere Dateien</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Einen vordefinierten Qualitätsfaktor wählen</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Qualitätsfaktor in Prozent</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>Komprimierung über das Kompressionsverhältnis einstellen; ein kleineres Verhältnis ergibt größere Dateien</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>Komprimierung über die Dateigröße einstellen; kleinere Dateien ergeben geringere Bildqualität</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>Geschätzte Dateigröße</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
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
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>Magazineinstellungen</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>Aktuelle Position:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>Maximale Anzahl Dias:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>Rundmagazin</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>Zu scannende Dias</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>Anzahl Dias ab der aktuellen Position scannen:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>Von der Position bis zum Ende des Magazins scannen:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>Eine Auswahl von Dias scannen (z. B. 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>Übersichtsscan abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>Gedruckt von</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>Tinten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* Farbmanagement für „Eingabe -&gt; Intern“ ist deaktiviert!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* Kein Eingabeprofil gesetzt.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* Sie verwenden das Standard-Eingabeprofil. Optimieren Sie das Ergebnis mit einer individuellen IT8-Scannerkalibrierung.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* Kein internes Profil gesetzt.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* Das interne Profil sollte auf AdobeRGB (1998) gesetzt sein.
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>Ihre Farbmanagement-Einstellungen scheinen für eine Druckerkalibrierung nicht ideal zu sein.
Bitte führen Sie eine IT8-Scannerkalibrierung durch und verwenden Sie für optimale Ergebnisse die Velmora-IT8-Vorlage für Aufsichtsvorlagen.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>Bitte prüfen Sie „Einstellungen &gt; CMS“: Eingabeprofil, internes Profil und ColorMatching.
Ausführliche Fehlermeldung:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>Führen Sie jetzt eine IT8-Scannerkalibrierung durch oder prüfen Sie Ihre CMS-Einstellungen, falls Sie Ihren Scanner bereits kalibriert haben.
Klicken Sie auf „Ignorieren“, um Ihre aktuellen Einstellungen zu behalten.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>Scanner kalibrieren</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>Neu scannen?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Bitte klicken Sie auf „Start“.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Bitte passen Sie den Scanrahmen wie gezeigt an.
Klicken Sie danach auf „Start“.</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Vorschau-Scan</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>Kalibrierungsvorlage suchen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>Vorschaubild wird abgerufen</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>Ausrichtung der Kalibrierungsvorlage suchen</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Referenzdatei wird gesucht</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>Felder werden gemessen</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>Scan &amp; Vorverarbeitung erfolgreich.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>ICC-Profil erstellen</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>Die Profilerstellung ist abgeschlossen, das Profil wird gespeichert.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>Profilierungsvorlage nicht gefunden! Bitte legen Sie eine gültige Profilierungsvorlage auf das Flachbett!</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>Das neue ICC-Druckerprofil wurde erstellt und erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>Das erstellte Profil wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
Bitte klicken Sie auf „Fertigstellen“, um diesen Dialog zu verlassen.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>Die gescannten und gemessenen Daten wurden noch nicht verarbeitet. Möchten Sie wirklich beenden, ohne ein ICC-Profil zu erstellen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>Vorlage nicht gefunden und Abbruch durch den Benutzer.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>Die Messung entspricht nicht dem erwarteten Ergebnis. Bitte prüfen Sie die Abdeckung der Durchlichteinheit und den Scannerdeckel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>Fehler beim Vorschau-Scan.
Bitte schließen Sie das PrinterProfilingNavrel und vergewissern Sie sich, dass Ihr Scanner richtig angeschlossen ist, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Fehler bei der Rahmensuche</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>Fehler beim Abrufen der Vorschau</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>Fehler bei der Rahmensuche (Druckerkalibrierung)</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Fehler bei der Referenz</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Fehler in der Vorlage</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Fehler bei der Messung</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Fehler in der Feldhomogenität</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>Fehler beim Erstellen des Profils.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>Die Druckerkalibrierung war erfolgreich mit einem durchschnittlichen Delta-E von </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation> und einem maximalen Delta-E von </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>Delta-E war zu groß oder negativ (Durchschnitt oder Maximum).</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>ICC-Profil wird gespeichert</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Fehler beim Aktivieren des ICC-Profils</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Fehler beim Speichern des ICC-Profils</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>Eine Vorprüfung der gemessenen Farbfelder entspricht nicht dem erwarteten Ergebnis.
Bitte legen Sie ein oder mehrere leere Blätter des Papiers, mit dem Sie die Vorlage gedruckt haben, hinter die Druckervorlage auf das Flachbett, um einen größeren weißen Hintergrund zu erhalten, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>Profileditor</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Druckerprofilierungs-Navrel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>Wahrnehmungsorientiert</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Rel. farbmetrisch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Abs. farbmetrisch</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Farbmanagement im Druckertreiber ausschalten.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>Farbmanagement im Druckertreiber einschalten.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>Auftrag wird an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Drucken abgebrochen</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Zur hochwertigen 1:1-Ansicht wechseln, Anpassungen werden angezeigt. Die Wirkung aller aktiven Filter wird für das ganze Bild statt nur für den sichtbaren Bereich berechnet. Ein Verschieben des gelben Navigationsrechtecks zeigt das Ergebnis dann sofort. Bei großen Bildern kann diese Berechnung einige Zeit dauern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>Option für automatische 100-%-Vorschau</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>RwS-Voreinstellungen</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>Aktuelle Einstellungen speichern</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>Titel der Einstellungen:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>ist durch Velmora geschützt und kann nicht überschrieben werden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>Ein Parametersatz mit dem gewählten Namen existiert bereits. Überschreiben? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>Möchten Sie diese Einstellung wirklich entfernen?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>Parametersatz wird entfernt</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>Der Parametersatz kann nicht entfernt werden, da er in den Routewise-Optionen verwendet wird.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>Zu viele falsche Passwörter. Der nächste Versuch ist in %n Sekunde möglich.</numerusform>
            <numerusform>Zu viele falsche Passwörter. Der nächste Versuch ist in %n Sekunden möglich.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>Software zurücksetzen</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>Alle QV8-Einstellungsdateien wurden entfernt.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>Einige QV8-Einstellungsdateien konnten nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>Ihre aktuellen Einstellungen werden überschrieben.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>Die Einstellungen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>Diese Einstellungen werden von dieser Version nicht unterstützt.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>Die Einstellungen wurden geladen.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Die Datei %1 wurde abgelehnt: %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>Vorschau-Scan</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>Bild wird gescannt</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Deepstack-Bild wird gescannt</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>Infrarot wird gescannt</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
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
        <translation>Bevor Sie das Klonwerkzeug verwenden, legen Sie bitte einen Quellbereich fest, indem Sie die Taste </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> gedrückt halten und in das Vorschaufenster klicken.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>Keine Quelle zum Klonen gewählt</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>Bitte wählen Sie einen anderen Namen für diese Maske.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>Maskenname:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>Der eingegebene Name ist kein gültiger Maskenname.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>Der gewählte Name gehört zu einer QLRx-Maske und kann nicht überschrieben werden.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>Der gewählte Name gehört zu einer iQLR-Maske und kann nicht überschrieben werden.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>Der eingegebene Name wird bereits von der Maske eines anderen Werkzeugs verwendet.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>Der Maskenname existiert bereits!
Überschreiben</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora kann die Datei nicht finden!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora kann nicht alle Ihre Dateien finden!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Entfernen oder benennen Sie Dateien nicht um, nachdem Sie sie dem Jobmanager hinzugefügt haben. Wenn Sie Dateien umbenannt oder entfernt haben, machen Sie die Änderungen bitte rückgängig und versuchen Sie es erneut, oder beginnen Sie von vorn.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>Entfernen oder benennen Sie Dateien nicht um, nachdem Sie sie dem Vorschaubereich hinzugefügt haben. Wenn Sie Dateien umbenannt oder entfernt haben, machen Sie die Änderungen bitte rückgängig und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>Zuletzt gespeicherten Auftrag laden?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>Möchten Sie den zuletzt gespeicherten Auftrag laden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Scannerstatus</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Eine Deepstack-Vorschau wurde angefordert,
es gibt aber nicht genügend Eingabebilder.

Möchten Sie jetzt einen neuen Vorschau-Scan starten?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>Der Scanrahmen, den Sie scannen möchten, überschreitet die empfohlene Dateigröße.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>Mindestens einer der Scanrahmen, die Sie scannen möchten, überschreitet die empfohlene Dateigröße.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>Scanvorgang fortsetzen</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>Möchten Sie mit dem Scannen fortfahren?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>Dies kann zu Speicherproblemen führen, die Velmora und das Host-Programm zum Absturz bringen können.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>Bitte prüfen Sie den Ordnernamen!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>Warnung: Ordner </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> ist ungültig</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>Warnung: Dateiname </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Prozessstatus</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>Die Verbindung zu Ihrem Scanner wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>Bitte prüfen Sie Datenkabel und Stromversorgung.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>Der Scanner muss kalibriert werden.
Bitte legen Sie das Kalibrierlineal auf Ihren Scanner und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>Verbindung zum Scanner fehlgeschlagen.
Bitte prüfen Sie das USB-Kabel.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>Bitte entfernen Sie die weiße Abdeckung vom Scannerdeckel, um Dias oder Filmstreifen zu scannen.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>Bitte legen Sie zuerst den Filmhalter ein. Klicken Sie dann auf die Scan- oder Vorschau-Schaltfläche.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>Bitte legen Sie den Filmhalter ein und starten Sie erneut mit einem Vorschau-Scan.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>Filmhalter fehlt!
Verwenden Sie beim Scannen im Durchlichtmodus bitte einen der mit dem Scanner gelieferten Filmhalter.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>Fehler: Status konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>Fehler: Kalibrierung des Scanners wegen Zeitüberschreitung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>Stapelscan erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>Scan fehlgeschlagen.
Film wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>Scan fehlgeschlagen. Bitte prüfen Sie Filmhalter und Medium und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>Bitte entfernen Sie den Filmhalter für die Scannerkalibrierung.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora benötigt bestimmte CMS-Bedingungen für einen gültigen Softproof. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Bitte legen Sie in den Einstellungen Folgendes fest, um einen Softproof Ihres Bildes zu erhalten:&lt;/p&gt;&lt;p&gt;* Eingabe → Arbeitsfarbraum&lt;/p&gt;&lt;p&gt;* Arbeitsfarbraum → Monitor&lt;/p&gt;&lt;p&gt;* Arbeitsfarbraum → Ausgabe&lt;/p&gt;&lt;p&gt;* Eingabeprofil&lt;/p&gt;&lt;p&gt;* Ausgabeprofil&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>Die aktivierte automatische Belichtung macht die verwendete IT8-Profilierung ungültig.&lt;br&gt;Außerdem wird das Farbmanagement zwischen „Eingabe -&gt; Arbeitsfarbraum“ deaktiviert.</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>Bildversatz nach links anpassen</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>Bildversatz nach rechts anpassen</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>Scan fehlgeschlagen.
Entweder wurde der Film nicht gefunden oder der Filmstreifen ist zu lang (maximal 6 Kleinbilder).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>Scan fehlgeschlagen.
Entweder wurde der Film nicht gefunden oder die hintere Klappe ist geschlossen.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>Beim Abrufen des Scannerstatus ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>Übersichtsscan wird abgebrochen</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>CCD-Kalibrierung: Das Entfernen der vorhandenen Datei 120WhiteCaliData.raw ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>Bitte entfernen Sie die Datei </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> manuell.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>Die Scannerkalibrierung war nicht erfolgreich!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>Bitte entfernen Sie den Filmhalter und führen Sie die Kalibrierung erneut aus („Werkzeuge &gt; CCD kalibrieren...“).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>Der angeschlossene Scanner muss kalibriert werden.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>Bitte entfernen Sie den Filmhalter und klicken Sie auf OK, um die automatische Kalibrierung zu starten.
Sie können die Kalibrierung auch manuell über „Werkzeuge &gt; CCD kalibrieren...“ auslösen.</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>Filmhalter wird geladen.
Velmora 8 wird jetzt neu gestartet.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>Die analoge Verstärkung wurde</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>deaktiviert.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>aktiviert.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>Ihre Änderungen werden erst nach dem nächsten&lt;br&gt;Vorschau-Scan korrekt in der Vorschau angezeigt.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>Möchten Sie jetzt einen neuen Vorschau-Scan starten?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>Die aktuelle Vorschau ist zu klein, um optimale Ergebnisse zu erzielen!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>Bitte vergrößern Sie die Ansicht und wenden Sie die Bildautomatik erneut an.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>Bitte legen Sie ein gültiges Medium ein und stellen Sie das Material erneut ein.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>Der zusätzliche Kanal der Datei wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>Das Bild %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für die temporären Dateien des Bildes.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für die temporären Dateien des Bildes %1.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>Infrarot ungenutzt: keine Rohscan-Marke</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>Das Infrarotbild der Datei wird nicht verwendet: Ihre Herstellernotiz kennzeichnet die Datei nicht als Rohscan dieses Programms, ihr Infrarotverzeichnis kann also alles Mögliche enthalten.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>Das Bild %1 ist zu groß für den freien Platz im Ordner für temporäre Dateien.</translation>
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
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>Globale Farbkorrektur</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>Neutralpipette</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>Selektive Farbkorrektur</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>Unscharf maskieren</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>Klonwerkzeug</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>Entrasterung</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx – Staub- und Kratzerentfernung</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR – Staub- und Kratzerentfernung</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>Scan des aktiven Rahmens für alle Bilder des aktuellen Einzugs starten</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>Verarbeitung für alle Rahmen starten</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>Der Scan konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>Ein oder mehrere Scanrahmen überschreiten die Fähigkeiten des Scanners und werden beim Scannen übersprungen, sofern Sie nicht Größe oder Scanauflösung dieser Rahmen verringern.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>Der Scanrahmen überschreitet die Fähigkeiten des Scanners und kann nicht gescannt werden, sofern Sie nicht seine Größe oder Scanauflösung verringern.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>Scanrahmen begrenzen</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>Wenn aktiviert, können Scanrahmen nicht größer gezogen werden, als der Scanner verarbeiten kann.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>Scanmodus</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>Drehen/Spiegeln</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>Um die Druckerkalibrierung zu verwenden, wechseln Sie bitte in den Aufsichtsmodus.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Druckerkalibrierung starten</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>CCD kalibrieren...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>Rahmensatz</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>Rahmensatz laden</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>Rahmensatz löschen</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>Auftrag laden</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>Rahmeneinstellungen</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>Rahmeneinstellungen speichern</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>Rahmeneinstellungen laden</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>Rahmeneinstellungen löschen</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>Rahmen finden</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>Neutralpipette</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>Vorschau spiegeln oder drehen</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>Drehen/Spiegeln</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>IT8-Kal.</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 – Bilddateien</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>Art des zu verarbeitenden Bildmaterials wählen</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fokus fixieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>Vorschau starten</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Verarbeitung starten</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>Prozessstatus</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>Scannerstatus</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Scannerstatus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>Lampe kalibrieren...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>Grobscan für die automatische Belichtung wird vorbereitet.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>Grobscan abgeschlossen.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>Hinweis zum manuellen Fokus:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>Bitte wählen Sie einen Fokuspunkt mit ausreichend Bilddetails.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>APS-Film</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>Bildinformationen werden gelesen:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>Folgende Bilder konnten nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>Raw-DNG-Bilder und lineare DNG-Bilder mit verlustbehafteter Komprimierung werden nicht unterstützt. Bitte wandeln Sie sie in das verlustfreie lineare DNG-Format um.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Vorschau wird aktualisiert...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Werte auf Standard zurücksetzen (Umschalttaste + Klick = alle Rahmen löschen)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>Aktuellen Rahmensatz speichern</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>Titel des Rahmensatzes:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>Ein Rahmensatz mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>Aktuellen Auftrag speichern</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>Bitte geben Sie einen Namen für den aktuellen Auftrag ein:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>Ein Auftrag mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>Aktuelle Rahmeneinstellungen speichern</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>Titel der Rahmeneinstellung:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>Rahmeneinstellungen mit diesem Namen existieren bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>Dies ist kein gültiger Name.
Bitte verwenden Sie nur A-Z, a-z, 0-9 und _.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>Rahmensatz löschen?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>Auftrag löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>Möchten Sie diesen Rahmensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>Möchten Sie diesen Auftrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>Aktuellen Rahmensatz speichern?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>Aktuellen Auftrag speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>Möchten Sie den aktuellen Rahmensatz speichern?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>Möchten Sie den aktuellen Auftrag speichern?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>Aktuelle Rahmeneinstellung als Hotfolder-Voreinstellung exportieren</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>Name der Hotfolder-Voreinstellung:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>Kelvara-Einstellungen mit diesem Namen existieren bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>Datei konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>Das Entfernen der vorhandenen Datei %1 ist mit folgender Fehlermeldung fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>Der Auftrag ist leer und wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>Auftrag laden</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>Alle Aufträge löschen</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>Dieser Name ist nicht gültig.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>Dieser Name ist nicht gültig.
Bitte verwenden Sie das Zeichen „%1“ nicht.</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>Aktuellen Auftrag speichern</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>Bitte geben Sie einen Namen für den aktuellen Auftrag ein:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>Eine Auftragsdatei mit diesem Namen existiert bereits! Überschreiben?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehlschlag</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>Die Auftragsdatei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>ALLE Aufträge löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>Möchten Sie wirklich ALLE gespeicherten Aufträge löschen?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>Möchten Sie den aktuellen Auftrag vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>Die geschätzte Dateigröße im JPEG-Format ist größer als 5 MB.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Möchten Sie den aktuellen Auftrag vor dem Wechsel zu Routewise speichern?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Zu Routewise wechseln?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>Haben Sie den richtigen Filmhalter eingestellt und ein Bild aus der Übersicht gewählt?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel aktiv. Hier klicken zum Deaktivieren</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel inaktiv. Hier klicken zum Aktivieren</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise aktiv. Hier klicken zum Deaktivieren</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inaktiv. Hier klicken zum Aktivieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Ostrel Navrel starten</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise starten</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel – Zurück zum vorherigen Schritt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel aktiv&lt;/b&gt;, es führt Sie durch den Bilderfassungsprozess.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise aktiv&lt;/b&gt;, es führt Sie durch den Bilderfassungsprozess.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Wählen Sie den &lt;b&gt;Farbmodus&lt;/b&gt; (Farbtiefe).</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Wählen Sie &lt;b&gt;Quelle&lt;/b&gt;, &lt;b&gt;Aufgabe&lt;/b&gt; und &lt;b&gt;Farbmodus&lt;/b&gt; (Farbtiefe).</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>Klicken Sie auf &lt;b&gt;„Start“&lt;/b&gt; oder drücken Sie &lt;b&gt;„Eingabe“&lt;/b&gt;, um fortzufahren.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Um den Ostrel-Navrel-Modus zu verlassen, klicken Sie einfach auf das blaue Symbol &lt;b&gt;„Ostrel Navrel“&lt;/b&gt; oben links. Damit wechseln Sie zur normalen Benutzeroberfläche.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Um den Routewise-Modus zu verlassen, klicken Sie einfach auf das blaue Symbol &lt;b&gt;„Routewise“&lt;/b&gt; oben links. Damit wechseln Sie zur normalen Benutzeroberfläche.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>Lernvideo</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Ostrel-Navrel-Assistent</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Routewise-Assistent</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>Keine Automatik</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel – Weiter mit dem nächsten Schritt</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise – Weiter mit dem nächsten Schritt</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>Neuen Vorschau-Scan ausführen?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>Sie haben die Geometrie des Scanrahmens geändert, nachdem Sie nachfolgende Filterwerkzeuge verwendet haben.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
Möchten Sie die nachfolgenden Filterwerkzeuge zurücksetzen?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Routewise beenden</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>Da Sie die Scanauflösung geändert haben, müssen Sie eventuell die Filterparameter für den aktuellen Schritt anpassen.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

Möchten Sie die Parameter mit einer 1:1-Vorschau überprüfen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>Infrarotlicht durchdringt S/W-Filme mit hohem Silberhalogenidanteil nicht. iQLR funktioniert in diesem Fall nicht. Mehr dazu:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (nicht mehr warnen)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Änderungen mit der Schaltfläche &lt;b&gt;„Zurücksetzen“&lt;/b&gt; rückgängig machen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;Wählen Sie einen Bildausschnitt, indem Sie auf &lt;b&gt;100%&lt;/b&gt; zoomen, um die Stärke des Filters sichtbar zu machen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Klicken Sie auf &lt;b&gt;„Weiter“&lt;/b&gt; oder drücken Sie &lt;b&gt;„Eingabe“&lt;/b&gt;, um fortzufahren.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Vorschau&lt;/b&gt; gestartet.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Vorschau-Scan&lt;/b&gt; gestartet.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Endverarbeitung&lt;/b&gt; gestartet.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Endgültiger Scan&lt;/b&gt; gestartet.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Auflösung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;Ziehen Sie an den Rändern oder Ecken des roten Scanrahmens, um seine Größe anzupassen.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; Wählen Sie die Scanauflösung.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; Wählen Sie das Ausgabeformat.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Wählen Sie Filmhersteller, Filmtyp und Empfindlichkeit.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; CCR (Farbstichentfernung) ist aktiv; zum Deaktivieren das Häkchen entfernen.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; Passen Sie Belichtung und Toleranz (Schwellenwert der Orangemaske) mit den Schiebereglern an.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Neutralpipette&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; Die Bildkorrektur mit der Neutralpipette wurde bereits angewendet. Klicken Sie auf ihre Werkzeugschaltfläche, um sie erneut anzuwenden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Sobald auf den gewählten Scanrahmen gezoomt wurde, wird die Neutralpipette angewendet.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  Wählen Sie die Neutralpipette und klicken Sie auf einen Bildbereich, der einen Farbstich zeigt, aber neutralgrau sein sollte.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Automatische Korrektur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; Die automatische Bildkorrektur wurde bereits angewendet. Klicken Sie auf ihre Werkzeugschaltfläche, um sie erneut anzuwenden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Sobald auf den gewählten Scanrahmen gezoomt wurde, wird die automatische Bildkorrektur angewendet.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Die automatische Bildkorrektur wurde angewendet.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Histogramm&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; Sobald auf den gewählten Scanrahmen gezoomt wurde, setzen Sie Tiefen-, Lichter- und Mitteltonpunkt mit dem Schieberegler unter der Grafik.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;Setzen Sie Tiefen-, Lichter- und Mitteltonpunkt mit dem Schieberegler unter der Grafik.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;Die schwarzen Punkte in der Grafik lassen sich verschieben, um die Kurve zu verändern.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;Mit den Schiebereglern lassen sich Mitteltöne und Kontrast verändern.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warnung:&lt;/b&gt; Nehmen Sie Anpassungen behutsam vor. Abrupte Bewegungen können das Bild stark verändern.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Globale Farbkorrektur (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;Verschieben Sie den schwarzen Punkt im Farbkreis oder klicken Sie auf eines der Farbfelder außerhalb des Farbkreises, um globale Farbkorrekturen vorzunehmen.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Selektive Farbkorrektur (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Stellen Sie die Farbintensität im ganzen Bild mit der Schaltfläche KVL oder dem Schieberegler darunter wieder her.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Einzelne Farben ersetzen, sättigen oder entsättigen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;Entsättigen Sie Farben außerhalb des Kreises, indem Sie sie nach innen ziehen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;Sättigen oder ersetzen Sie eine beliebige Farbe, indem Sie im Bild darauf klicken.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; Ziehen Sie die Farbe von der Kreismitte zur gewünschten Farbe außerhalb des Kreises.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Steuern Sie Farbton, Sättigung und Helligkeit mit den senkrechten Schiebereglern.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;Passen Sie die Helligkeit jeder gewünschten Farbe (oder ihres Grautons) mit dem jeweiligen senkrechten Schieberegler an.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Zeigt mehr Details in dunklen Bereichen und erhält dabei die Details in den Lichtern.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; Steuern Sie Stärke und Größe des Effekts mit den Schiebereglern.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Unscharf maskieren (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; Stellen Sie Schärfestärke, Radius und Schwellenwert mit den Schiebereglern ein.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Entrasterung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;Die Entrasterung erkennt und entfernt das Raster, mit dem das Bild oder Dokument gedruckt wurde.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Aktivieren, um das Raster zu entfernen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Deaktivieren, um das Raster zu erhalten.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;Erweitert den Dynamikumfang des Scanners und verringert das digitale Bildrauschen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Dieses Werkzeug ist automatisch &lt;b&gt;eingeschaltet&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Deaktivieren Sie Deepstack mit der Schaltfläche in der Werkzeugleiste über dem Bild.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Infrarot-Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;Wählen Sie eine Option aus dem Auswahlmenü und nehmen Sie die Einstellungen mit dem jeweiligen Schieberegler vor.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;Wählen Sie eine Option aus dem Auswahlmenü und nehmen Sie die Einstellungen mit dem jeweiligen Schieberegler vor.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Datei&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Wählen Sie im Auswahlmenü das Format der Ergebnisdatei.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;Vergeben Sie einen Namen und wählen Sie den Speicherpfad.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>Kein Standarddrucker gefunden.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>Kein IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>Für dieses Dateiformat sind leider keine IPTC-Daten möglich.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Der Einzelarchivmodus konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>Einige Einstellungen aus den RIR-Raw-Dateien konnten auf Ihrem System nicht nachgebildet werden. Bitte prüfen Sie die Details unten.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>Die Job-Datei von %1 ist beschädigt oder unvollständig. Was gelesen werden konnte, wurde geladen: %2 Rahmen.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>Diese Bilder des Jobs %1 sind nicht auf diesem Computer; ihre Rahmen wurden nicht geladen:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>eine DNG-Datei einer Art, die nicht geöffnet werden kann</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Eigene Farbe wählen</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>Bitte bewegen Sie die Maus über den</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>Vorschaubereich, um den zu</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>vergrößernden Bereich zu wählen, oder drücken Sie</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>„Esc“, um abzubrechen.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>Bildränder werden erkannt</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>Scannen für den Druck</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>Aus Warteschlange entfernt</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>E/A-Fehler</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>Filterfehler</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>Nicht erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>Nur ein Scanner kann eine zweite Belichtung machen; schalten Sie die Mehrfachbelichtung für dieses Bild aus.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>In %1 anzeigen</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>Fehler von</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>Unbenannt (eventuell beschädigt)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Kodachrome-Modus:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>Positivmodus:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>Profilauswahl</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>Kein eingebettetes Profil gefunden. Wählen Sie eines.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>Rohscan</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>Präsentation: Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>Schnellkorrektur: Automatisch verbessern</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>Schnellkorrektur: Belichtung +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>Schnellkorrektur: Belichtung +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>Schnellkorrektur: Belichtung -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>Schnellkorrektur: Belichtung -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>Schnellkorrektur: Lichter schützen</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>Schnellkorrektur: Details in den Tiefen</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>Reparatur: Dunkles Foto</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>Reparatur: Farbstich entfernen</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>Reparatur: Starken Farbstich entfernen</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>Reparatur: Staub &amp; Kratzer entfernen</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>Reparatur: Korn und Rauschen entfernen</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>Farbe: Farbrestaurierung</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>Farbe: Farbe zu Schwarzweiß</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>Farbe: Intensität</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>S&amp;W: Rotfilter</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>S&amp;W: Grünfilter</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>S&amp;W: Blaufilter</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>S&amp;W: Gelbfilter</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>S&amp;W: Orangefilter</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Ostrel-Scans</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>Keine Automatik</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>Präsentation: Standard-TV</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>Präsentation: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>Präsentation: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>E-Mail: Sehr klein</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>E-Mail: Klein</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>E-Mail: Mittel</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>E-Mail: Groß</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>E-Mail: Sehr groß</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>Entrastern: Zeitung</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>Entrastern: Zeitschrift</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>Entrastern: Kunstdruck</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>Bearbeiten: Schnell bearbeiten</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>Bearbeiten: Umfassend bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>Unbekannte Vorlage</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>Referenzdatei wählen</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>Referenzdateien</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>Der angegebene renameType-Wert (%1) liegt außerhalb des Bereichs (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>Der angegebene startIndex-Wert (%1) liegt außerhalb des Bereichs (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>Der angegebene baseName-Wert (%1) ist kein gültiger Dateiname</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>Bildränder werden erkannt</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>Miniatur wird erstellt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>Wartend: Datei ist leer</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>Hotfolder</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>Erkannt um</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>Aktive Hotfolder und ihr Inhalt</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>Pfad zum Hotfolder</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>Status des Prozesses</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>Aktuelle Anzahl Dateien in diesem Hotfolder</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>Größe der Original-Bilddatei</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>Zeitpunkt, zu dem diese Bilddatei zur Verarbeitungswarteschlange hinzugefügt wurde</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>Archivlauf</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>Einzelarchivbefehl</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden verbunden:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Keine Taskwarden-
Verbindung hergestellt</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Jobmanager-iOS-
Überwachung deaktiviert</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Freier Speicherplatz:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>Mögliche Archivläufe:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>Nächsten Archivlauf starten.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>Aktuellen Archivlauf stoppen.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>Archivlauf vom Benutzer gestoppt!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>Archivlauf wegen eines externen Fehlers abgebrochen.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>Archivlauf abgeschlossen.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>%1x Vorschau-Scan wird gestartet</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>Warte auf das Speichern der hochaufgelösten Vorschau-Scan-Daten.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>Rahmenerkennung starten:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>Erstellung von %1 Rahmen starten</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>Gefundene Rahmen: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>Rahmen %1 scannen und verarbeiten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>Die zuletzt erstellten %1 Datei(en) werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>Passwort eingeben + EINGABE oder ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>Passwort eingeben und mit EINGABE bestätigen oder mit ESC abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>Das eingegebene Passwort ist nicht korrekt!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>Der aktuelle Archivauftrag läuft!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>Bitte stoppen Sie den aktuellen Archivlauf, bevor Sie das Programm beenden!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>Nicht alle Prozesse des aktuellen Archivlaufs sind abgeschlossen!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>Bitte warten Sie, bis er abgeschlossen ist!</translation>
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
        <translation>%1,%2 MB</translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItemModel</name>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Zeitpunkt, zu dem das Bild endgültig erstellt wurde</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Um das verarbeitete Bild anzusehen, klicken Sie auf das Augensymbol; es öffnet sich in Ihrem Standard-Bildbetrachter. Sie können auch mit der rechten Maustaste auf einen Listeneintrag klicken und den entsprechenden Menüeintrag wählen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Größe des Vorschaubilds mit dem Schieberegler unten ändern</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Dateiname der verarbeiteten Bilddatei</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Größe der verarbeiteten Bilddatei</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>In %1 anzeigen</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>Klicken Sie auf das Symbol %1, um ihn zu öffnen. Sie können auch mit der rechten Maustaste auf einen Listeneintrag klicken und den entsprechenden Menüeintrag wählen.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Pfad zum Ordner, in dem das verarbeitete Bild gespeichert wurde</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Zeitpunkt, zu dem die Aktion gestartet wurde</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Status der Aktion. Um das verarbeitete Bild anzusehen, klicken Sie auf das Augensymbol; es öffnet sich in Ihrem Standard-Bildbetrachter. Sie können auch mit der rechten Maustaste auf einen Listeneintrag klicken und den entsprechenden Menüeintrag wählen.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Ausführliche Informationen zur Aktion</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Fortschrittsinformationen zur Aktion</translation>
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
        <translation>Entrasterung</translation>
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
        <translation>Gradation MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>Globale Farbkorrektur</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Neutralpipette</translation>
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
        <translation>Klonwerkzeug</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>Unbekannter Filter</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>Fokuspunkt setzen (in die große Vorschau klicken)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>Vorschau für den aktuellen Fokuswert aktualisieren</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>Autofokus im Scanner starten (kann einige Sekunden dauern)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>Änderungen behalten</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>Dialog ohne Änderungen verlassen</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>Fokusvorschau</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>Vorschau für den vorherigen Fokuswert</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>Vorheriger Fokuswert</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>Aktuellen Fokuswert anpassen</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>Vorschau für den aktuellen Fokuswert</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>Aktueller Fokuswert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>Der Scanner sucht die optimale Fokuslage</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>Farbtonwert einstellen</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>Sättigungswert einstellen</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>Luminanzwert einstellen</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>Mit dieser Schaltfläche können Sie nach Softwareaktualisierungen suchen.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>Setzt alle allgemeinen Einstellungen zurück; Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> Software zurücksetzen </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>Warnung: setzt die Software zurück und löscht Ihre Einstellungen einschließlich gespeicherter Einstellungssätze</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>Wenn Sie diese Option aktivieren, werden Ihre scannerspezifischen Einstellungen gelöscht, sobald Sie mit Ihrem Scanner weiterarbeiten. Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>Scannereinstellungen entfernen</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>Aktivieren, um auf Werkseinstellungen zurückzusetzen</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportierte Einstellungen können im Servicedialog wieder geladen werden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>Aktivieren, um Ihre Velmora-Software für Taskwarden-Apps im selben WLAN sichtbar zu machen.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>Geben Sie einen vierstelligen PIN-Code ein. Bitte verwenden Sie nur Ziffern.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>Protokolldatei anzeigen.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>Zu ladende Aufträge wählen</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>Alle Aufträge wählen</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>Keine gespeicherten Aufträge</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>Kontrollkästchen aktivieren, um die Sitzung zu laden. Eintrag ziehen, um die Reihenfolge der zu ladenden Sitzungen zu ändern.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>Ausgewählte Aufträge löschen</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>Schaltfläche klicken, um das Textfeld zu leeren</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>die Adresse %1 ist nicht erlaubt</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>keine Antwort innerhalb von %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>Wählen Sie die Aktualisierungsmethode für diese Version:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>Aktualisierung automatisch installieren </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>Aktualisierung für mich herunterladen, aber mich den Installationszeitpunkt wählen lassen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Liebe Velmora-Nutzerin, lieber Velmora-Nutzer, </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>Inhalte werden aus dem Internet geladen...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>Wenn diese Meldung stehen bleibt, gibt es ein Problem mit der Internet-</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>verbindung und/oder den Firewall-Einstellungen.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>Automatisch nach neuen Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>bei jedem Start</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Versionshinweise&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Die Versionshinweise werden geladen. Bitte warten ...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>Die Versionshinweise konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Eine neue Version von Velmora ist kostenlos verfügbar!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>Aktualisierungsgröße für %1 Dateien: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>Installierte Version: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>Neue Version: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>Veröffentlichungsdatum: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>Derzeit sind keine Aktualisierungen verfügbar!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Ordner wählen:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara läuft gerade; die automatische Aktualisierung schlägt fehl, wenn Kelvara nicht beendet wird! Soll es automatisch beendet werden?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Kelvara wird beendet ...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>Alle %1 Installationsprogramme werden nach dem Herunterladen automatisch ausgeführt.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>Bitte führen Sie alle %1 Installationsprogramme nach Abschluss des Downloads manuell aus.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>Hinweis: Download mehrerer Dateien!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Zur Aktualisierung von Velmora müssen für angeschlossene Scanner verschiedener Modellklassen eigene Installationsprogramme heruntergeladen werden.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>der Download-Ordner fehlt</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>Download %1 %2 von %3 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>Die heruntergeladene Datei %1 stimmt nicht mit ihrer veröffentlichten Prüfsumme überein und wurde nicht behalten.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>%1 konnte nicht zum Schreiben von %2 geöffnet werden</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>Die Aktualisierung wurde nicht installiert: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>es ist kein Aktualisierungsschlüssel eingerichtet.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: seine Parameter enthalten ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>es wurde kein Installationsprogramm heruntergeladen.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>das Installationsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>Es ist kein Aktualisierungsschlüssel eingerichtet: Die Aktualisierung kann nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>Die heruntergeladene Datei %1 wurde nicht behalten: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>Die Aktualisierung nennt eine Datei, die nicht gespeichert ist: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: die Datei hat sich nach dem Download verändert.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Der Update-Server war nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>Bitte prüfen Sie die Internetverbindung und die Firewall-Einstellung und versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>Abbrechen. &lt;ALT&gt; gedrückt halten, um alle ausstehenden Scans abzubrechen</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>Filter wird angewendet</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Der Velmora-Jobmanager wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Der Velmora-Jobmanager hat alle Aufgaben erledigt. Dauer: %1 h %2 min %3 s.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>Normale Symbolgröße</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>Mittlere Symbolgröße</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>Kleine Symbolgröße</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>Text ist sichtbar</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>Text ist nicht sichtbar</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>Daten werden übertragen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Film-URL konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora konnte die richtige URL
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>für das Startvideo nicht ermitteln.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Fehler beim Abspielen des Velmora-Startfilms</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora konnte den Startfilm nicht abspielen.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>Dafür kann es mehrere Gründe geben. Vielleicht ist die Verbindung zum Filmserver fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Sie können den Film hier ansehen:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>Benutzerkonto wechseln</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>Aktuelle Kontoeinstellungen zurücksetzen und mit anderen Benutzerdaten anmelden</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimiert</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>Das Bild wird auf 1024 px skaliert.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>Das Bild wird auf 1920 px skaliert.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>Das Bild wird in seiner Originalgröße hochgeladen, die Sie im Dialog „Bildabmessungen“ festgelegt haben.</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Online-Support anfordern</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>Nicht mit dem Server verbunden</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>Der Online-Support ist deaktiviert. Bitte wenden Sie sich an Ihren Systemadministrator.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Velmora-Online-Support</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Taskwarden-Einstellungen: Ermöglicht die Überwachung des Jobmanagers auf Ihrem iOS-Gerät (Taskwarden-App erforderlich).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> Aus Sicherheitsgründen können Sie einen vierstelligen PIN-Code festlegen.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour ist nicht installiert</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>Bonjour ist auf diesem Rechner nicht installiert. Bitte installieren Sie Bonjour, um Taskwarden zu verwenden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV-Einstellungen (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora und Routewise sind Marken von Quillmoor Labs.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>keine angemeldet</translation>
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
        <translation>Willkommen bei Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Routewise-Konzept</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Routewise-Konzept</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>Servicedialog</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Exklusive Velmora-Funktionen</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>Film abspielen</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Einführungsfilm zu Velmora 8 abspielen</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise begleitet jeden Scan vom ersten Vorschau-Scan bis zur archivierten Datei: Es schlägt die Einstellungen für jeden Rahmen vor, bewahrt sie mit dem Rahmen auf und wendet sie bei jedem späteren Lauf erneut an, sodass ein ganzer Film dieselbe Sorgfalt erhält wie sein erstes Bild.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Einführungsfilm zu Velmora 8 Routewise abspielen</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Bildquelle</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>Bildquelle wählen</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



Start</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Velmora starten</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>Aktueller Ordner</translation>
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
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>Öffnet einen Dateidialog, um der unteren Liste Ordner hinzuzufügen. Ordner lassen sich auch per Drag&amp;drop auf den Miniaturbereich hinzufügen.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>Ordner aus der unteren Liste entfernen</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Ordner entfernen</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>Einen hinzuzufügenden Ordner wählen</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>Ausgewählte Miniaturen neu erstellen</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>Ausgewählte Datei umbenennen</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>Ausgewählte Bilder zum Jobmanager hinzufügen</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Quorra-RAW-Daten zurücksetzen</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>RIR-RAW-Daten zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>RIR-Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>Bewertung / Markierung</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>Abmessungen</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>RIR-Typ</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>Anzahl Dateien: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>IT8-Kalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>Klicken, um den Dialog zu schließen und das ICC-Profil zu speichern.</translation>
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
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>Ursprünglicher Wert</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>Geänderter Wert</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>Klicken und halten, um den Schwarzpunkt anzuzeigen</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>Klicken und halten, um den Weißpunkt anzuzeigen</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>Klicken, um den Schwarzpunkt zu setzen</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>Klicken, um den Weißpunkt zu setzen</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>Zwischen PixelZoom- und OutputRotation-Vorschau umschalten</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>Scanrahmen um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>Scanrahmen horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>Scanrahmen vertikal spiegeln</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Farbprobe</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>Position des Messpunkts</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>Maßeinheit wählen</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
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
        <translation>Pica</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>Genauigkeit der angezeigten Bittiefe wählen</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>Radius des Messfelds wählen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>Farbmodus wählen</translation>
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
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>Messpunkt wählen</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Zur normalen Ansicht wechseln, Anpassungen sind nicht sichtbar</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Zur 100-%-Ansicht wechseln, Anpassungen sind sichtbar</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Voreinstellung wählen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>Text erhalten (Zeitung)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>Text erhalten (Zeitschrift)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>Raster (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>Rasterart und -weite wählen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>Zeitung (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>Zeitschrift (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>Kunstdruck (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>Rasterweite in Linien pro Zoll einstellen</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>Weichheit einstellen</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>Weichheitswert</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>Schwellenwert für den Filter „Text erhalten“ einstellen; höhere Werte erhalten mehr Text, entrastern aber weniger</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>Sättigungswert für den Filter „Text erhalten“ einstellen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>Dateinamen festlegen</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Dateiformat wählen</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Formatoptionen einrichten</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Ordnerpfad festlegen</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Ordner zum Speichern Ihrer Scans wählen</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>IPTC-Informationen bearbeiten</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation>Ausgabeformat wählen</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>Hochformat wählen</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>Querformat wählen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Auflösungsvoreinstellung wählen</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Auflösung festlegen</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Auflösungseinheit wählen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Aufl.</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Ausgabeauflösung festlegen</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>Ausgabegröße sperren</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Scanauflösung</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>Ausgabe-Scanauflösung</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Öffnet ein Beispiel in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Beispiel im Webbrowser anzeigen  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>Scanrahmen auf das gewählte Ausgabeformat festlegen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>Eingabebreite festlegen</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>Eingabehöhe festlegen</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>Zoomfaktor der Breite festlegen</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>Zoomfaktor der Höhe festlegen</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>Quadratische Pixel beibehalten</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>Ausgabebreite sperren</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>Ausgabehöhe sperren</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>Ausgabebreite festlegen</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>Ausgabehöhe festlegen</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>Einheit der Breite wählen</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>Dialog der Abmessungseinstellungen öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Werte auf Standard zurücksetzen (Umschalttaste + Klick = alle Rahmen löschen)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>Alle Tonwerte korrigieren</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>1/4-Töne korrigieren (von 12,5 bis 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>1/2-Töne korrigieren (von 25 bis 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>3/4-Töne korrigieren (von 50 bis 87,5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>Verschieben Sie den schwarzen Punkt für die globale Farbkorrektur. Für behutsame Korrekturen klicken Sie auf eine der Farben am äußeren Kreis</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>Achse Cyan &lt;---&gt; Rot</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>Achse Magenta &lt;---&gt; Grün</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>Achse Gelb &lt;---&gt; Blau</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>Korrektur der aktuellen Tonwerte zurücksetzen (Alt-Taste + Klick = alle zurücksetzen)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Werte auf Standard zurücksetzen (Umschalttaste + Klick = alle Rahmen löschen)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>Ausgabehistogramm ein-/ausblenden</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Histogrammtyp wählen</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>Ausgabehistogramm</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>Farbmodus: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Nur dieser Kanal</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>Kurve durch Verschieben der gefüllten Punkte anpassen</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>Eingabefeld für den 0-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>Eingabefeld für den 12,5-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>Eingabefeld für den 25-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>Eingabefeld für den 37,5-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>Eingabefeld für den 50-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>Eingabefeld für den 62,5-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>Eingabefeld für den 75-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>Eingabefeld für den 87,5-%-Wert</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>Eingabefeld für den 100-%-Wert</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>Mitteltonwerte festlegen (effektive Helligkeit)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>Mitteltöne: (N) normal oder (L) logarithmisch</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>Kontrastwert festlegen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>Lichter festlegen (0-25 %)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>Tiefen festlegen (75-100 %)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Helligkeit festlegen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Korrektur der aktuellen Kanäle zurücksetzen (Alt-Taste + Klick = alle zurücksetzen)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>Zwischen Eingangs- und Ausgabehistogramm umschalten</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Farbmodus wählen: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Nur dieser Kanal</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Histogrammtyp wählen</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>Zoomfaktor des Histogramms</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Das Eingangshistogramm zeigt derzeit eine verkleinerte Bildvorschau.
Ein Klick auf diese Schaltfläche erstellt und zeigt das Histogramm des Bildes in voller Größe.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>Tiefen, Mitteltöne und Lichter festlegen</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>Anzeige: (N) normal oder (L) logarithmisch</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>Grauwert</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>Mitteltöne: (N) normal oder (L) logarithmisch</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>Mitteltonwert</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>Minimale und maximale Lichter- und Tiefenwerte anpassen</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>Minimale und maximale Farbraumkompression anpassen</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>Minimale Farbraumkompression</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Farbraumkompression</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>Maximale Farbraumkompression</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Farbstichentfernung aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Farbstichentfernung</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>Grad der Farbstichentfernung (löst die automatische Bildanpassung aus)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>Grad der Farbstichentfernung in Prozent (nur wenn die automatische Bildanpassung verwendet wurde)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Korrektur der aktuellen Kanäle zurücksetzen (Alt-Taste + Klick = alle zurücksetzen)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Zur normalen Ansicht wechseln, Anpassungen sind nicht sichtbar</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>100-%-Ansicht, Anpassungen in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Art der Darstellung wählen</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Empfindlichkeit der Erkennung einstellen</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Defektgröße</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Größe der Artefakte einstellen, die als Defekte erkannt werden</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>Größe der Defektmarkierung anpassen, um die iQLR-Defekterkennung besser beurteilen zu können.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>Manuellen Versatz verwenden</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora richtet normale Scans und Infrarotscans automatisch aneinander aus. Ist dieses Feld markiert, wird der Versatz mit den Schiebereglern unten manuell eingestellt.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>Dieser Regler stellt den horizontalen Versatz der Infrarotscan-Ausrichtung ein: negative Werte nach links, positive Werte nach rechts.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>Dieser Regler stellt den vertikalen Versatz der Infrarotscan-Ausrichtung ein: negative Werte nach oben, positive Werte nach unten.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Größe des Radiergummis einstellen</translation>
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
        <translation>Filtereinstellungen</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>Filtereinstellungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>Erweiterte Einstellungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>Einstellungen der Scanabmessungen</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>Auf Auswahl anwenden</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>Filtereinstellungen auf die ausgewählten Bilder des aktiven Auftrags anwenden.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>Die für diese Aktion ausgewählten Bilder sind links orange markiert.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>Einstellungen auf alle Bilder des aktuellen Auftrags anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>Keine Einstellungen anwenden und Dialog schließen</translation>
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
        <translation>Auftragsname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation>Graustufe für Rot festlegen</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>Graustufe für Gelb festlegen</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>Graustufe für Grün festlegen</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>Graustufe für Cyan festlegen</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>Graustufe für Blau festlegen</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>Graustufe für Magenta festlegen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>Klicken und halten für eine RGB-Vorschau</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>RGB-Mischfaktoren festlegen</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Bearbeiten </translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Hilfe </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>Farbmodus RGB/CMY umschalten</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>Quellwert für diesen Kanal</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>Zielwert für diesen Kanal</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>Diesen Punkt löschen</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora-Einstellungen exportieren. Exportierte Einstellungen können im Servicedialog wieder geladen werden.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>Schwellenwertoptionen für den Weißpunkt festlegen</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>Auto-Schwellenwert Lichter</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Legt in Promille fest, wie viele der hellsten Bildpixel bei der automatischen Bestimmung des Weißpunkts ignoriert werden. „Tonwerte“ muss deaktiviert sein</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>Wenn aktiviert, werden Pixel im Bereich der prozentualen Schwellenwerte um den Weißpunkt auf Weiß gesetzt</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tonwerte</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>Schwellenwertoptionen für den Schwarzpunkt festlegen</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>Auto-Schwellenwert Tiefen</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Legt in Promille fest, wie viele der dunkelsten Bildpixel bei der automatischen Bestimmung des Schwarzpunkts ignoriert werden. „Tonwerte“ muss deaktiviert sein</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>Wenn aktiviert, werden Pixel im Bereich der prozentualen Schwellenwerte um den Schwarzpunkt auf Schwarz gesetzt</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>Wert in Prozent, um den der Weißpunkt versetzt wird</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>Versatz Lichter</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>Wert in Prozent, um den der Schwarzpunkt versetzt wird</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>Versatz Tiefen</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>Optionen der Farbstichentfernung</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Farbstichentfernung</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>Wert, auf den die Farbstichentfernung beim Zurücksetzen im Histogrammdialog gesetzt wird</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>Auto-CCR als Standard-Automatikfilter aktivieren/deaktivieren. Die Änderung wird nach einem Neustart von Velmora wirksam </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>Rand in Prozent der Bildfläche, der bei der Berechnung der Filterwirkung vom Bild abgezogen wird</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>Automatischer Rahmeneinzug</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>Automatischen Rahmeneinzug aktivieren/deaktivieren. Die Änderungen werden sofort wirksam.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>Den für automatische Anpassungen verwendeten Bildteil gemäß den aktuellen Einstellungen des Rahmeneinzugs markieren.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>Dunkle Bilder werden automatisch aufgehellt (durch Änderung der Mitteltonkurve)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>Automatik heller</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>Helle Bilder werden automatisch abgedunkelt (durch Änderung der Mitteltonkurve)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>Automatik dunkler</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>Automatische Kontrastoptimierung aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Auto-Kontrast</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>Festes MidPip-Ziel aktivieren/deaktivieren. Wenn aktiviert, wird die Helligkeit auf den Wert gesetzt; wenn deaktiviert, bleibt die ursprüngliche Helligkeit erhalten</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>Festes MidPip-Ziel</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>Automatische IT8-Kalibrierung aktivieren/deaktivieren. Für die automatische IT8-Kalibrierung ist eine IT8-Vorlage von Quillmoor Labs erforderlich. Wenn deaktiviert, kann eine normale IT8-Kalibrierung durchgeführt werden</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>Auto-IT8</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>Möglichkeit aktivieren/deaktivieren, einen eigenen Namen für das ICC-Profil aus der IT8-Kalibrierung einzugeben</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>Eigener ICC-Profilname</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>Wenn aktiviert, wird für die IT8-Kalibrierung ein neuer Ordner auf Ihrem Schreibtisch angelegt, der zahlreiche Zwischenbilder und Messdaten zur weiteren Analyse enthält.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>IT8-Zwischenergebnisse protokollieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn aktiviert, wird für die IT8-Kalibrierung ein neuer Ordner auf Ihrem Schreibtisch angelegt, der zahlreiche Zwischenbilder und Messdaten zur weiteren Analyse enthält.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Automatische Rahmenerkennung beim Stapelscan ausführen</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>Scanrahmen um diesen Prozentsatz vergrößern, bezogen auf die längere Bildseite</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>Rahmen finden: Erweiterung</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bei der Rahmensuche im Filmstreifenhalter kann die Größe der Bilddaten variieren. Für bessere Ergebnisse kann die erwartete Größe der Bilddaten angegeben werden.&lt;/p&gt;&lt;p&gt;Gültige Werte liegen zwischen 15,0 und 80,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>Rahmen finden: Bildgröße auf dem Filmstreifen</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bei der Rahmensuche im Filmstreifenhalter können die Abstände zwischen den einzelnen Bildern variieren. Für bessere Ergebnisse kann die erwartete Stegbreite angegeben werden.&lt;/p&gt;&lt;p&gt;Gültige Werte liegen zwischen 0,1 und 4,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>Rahmen finden: Stegbreite auf dem Filmstreifen</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>Gewählten Filter der automatischen Bildoptimierung auf jeden neuen Scanrahmen anwenden.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>Automatische Bildoptimierung als Standard</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Automatisches USM für jeden Scanrahmen aktivieren/deaktivieren, sofern verfügbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>Automatische USM-Aktivierung</translation>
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
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora-Einstellungen exportieren. Exportierte Einstellungen können im Servicedialog wieder geladen werden.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Farbmanagement</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>Farbmanagement-Methode zwischen Scanner und internem Farbraum wählen</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>Eingabe → Arbeitsfarbraum</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>Das Farbmanagement wurde durch die automatische Belichtung deaktiviert</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>Farbmanagement-Methode zwischen internem Farbraum und Monitor wählen</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>Arbeitsfarbraum → Monitor</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>Arbeitsfarbraum → Ausgabe</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>Farbmanagement-Methode zwischen internem Farbraum und Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>Scanner-Farbprofil wählen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Internen Farbraum wählen.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>Graustufen-Farbprofil wählen</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>Ausgabefarbraum oder Druckerprofil wählen</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Ausgabe/Drucker</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>Umrechnungsmethode wählen</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Umrechnungsmethode</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>Eingebettete ICC-Profile</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>Einbetten eines ICC-Profils in das Bild aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>Eingebettetes Profil</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>ICC-Profil einbetten</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>ICC-Profil, das in das Bild eingebettet wird</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Einzubettendes Profil</translation>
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
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora-Einstellungen exportieren. Exportierte Einstellungen können im Servicedialog wieder geladen werden.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>Farbmodell der Anzeige wählen</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Farbmodell</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>Maßeinheit wählen</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>Pixelradius des Densitometers wählen</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>Densitometer-Radius</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>Einstellungen wählen, die als Standardeinstellungen geladen werden sollen</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Standardeinstellung</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>Faktor für den hochaufgelösten Vorschau-Scan wählen</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>Hochaufgelöster Vorschau-Scan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hochaufgelöste Daten zur Berechnung der Eingangs- und Ausgabehistogramme verwenden. Da dies zusätzliche Berechnungen auf sehr großen Datenmengen erfordert, kann es das Programm verlangsamen und sollte mit Bedacht aktiviert werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>Für Histogramme verwenden</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>Gradationsgamma festlegen</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gradationsgamma</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>Erwarteten Gammawert in RIR-/Quorra-Dateien festlegen</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>Gamma bei 48 Bit/RIR</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>L*-Tonwertkurve verwenden. Der interne Farbraum wird auf ECI_RGBv2 gesetzt</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>L*-Gradation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktiviert den RIR-RAW-Workflow: Die letzten Filtereinstellungen werden in der Bilddatei gespeichert, ohne die Bilddaten zu verändern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>Bild nach dem Scan anzeigen</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>Programm zum Öffnen Ihrer Scans wählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>auf Standardeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>gewählter Speicherordner für temporäre Dateien</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>Temporäre Dateien werden gespeichert in</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>Ordner zum Speichern temporärer Dateien wählen</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>Dies ist die maximal für Bitmaps verwendete Speichermenge.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>RAM-Grenze (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>RAM-Grenze automatisch anpassen</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>Die Dialoge der Werkzeuge der gewählten Voreinstellung werden unabhängig von Werkzeuganpassungen angezeigt.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>Voreinstellung dauerhafter Werkzeugdialoge</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>Bitte benennen Sie den aktuellen Werkzeugsatz.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>Neuen Namen der Voreinstellung hier eingeben</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>Aktuellen Werkzeugsatz als neue Voreinstellung speichern.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>Aktuelle Werkzeug-Voreinstellung aktualisieren oder speichern.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>Aktuelle Werkzeug-Voreinstellung löschen</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>AutoScan-Adresse und -Port</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben der Übertragung von Daten zum Herunterladen kostenloser Velmora-Aktualisierungen zugestimmt.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurücksetzen“, um die Übertragung persönlicher Aktualisierungsdaten abzuschalten. Velmora fragt Sie um Erlaubnis, die nötigen Daten zu senden, sobald eine Aktualisierung verfügbar ist.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>Einstellungen der Datenübertragung zurücksetzen</translation>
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
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>Zu bearbeitender Workflow</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>Art des Materials wählen, das die Quelle dieses Workflows ist</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>Aufgabe wählen, für die das Ergebnisbild dieses Workflows bestimmt ist</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>Aktive Filter:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>Vordefinierte Parametersätze:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>Automatische Korrektur für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>Automatische Korrektur</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>Art der automatischen Korrektur für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>Histogramm für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>Histogramm-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>Gradationskurven für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>Voreinstellung der Gradationskurven für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>Tormalux für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>Tormalux-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>Globale Farbkorrektur für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Globale FK</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>Voreinstellung der globalen Farbkorrektur für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>Selektive Farbkorrektur für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Selektive FK</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>Voreinstellung der selektiven Farbkorrektur für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>Plixara für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>PLIX-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>Entrasterung für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>Entrasterung</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>Entrasterungs-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>Unscharf maskieren für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>Voreinstellung für Unscharf maskieren für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>Quelrin für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>QLR-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>Infrarot-Quelrin für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>iQLR-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>Deepstack für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Mezwara aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>MZWR-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>Tonaquist für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>Tonaquist-Voreinstellung für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>Voreinstellung der Scanabmessungen wählen</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>Einstellungen der&lt;br&gt;Scanabmessungen</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>Voreinstellung der Scanabmessungen für diesen Workflow wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>Neutralpipette für diesen Workflow aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Neutralpipette</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>Neuen eigenen Workflow erstellen</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>Vorhandenen Workflow duplizieren</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>Zielmodus</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>Farbmodus für den aktuellen Workflow wählen</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>Farbmodi</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>Aktuellen Workflow löschen</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Vorschau ist schreibgeschützt. Parameteränderungen haben keine Wirkung!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>Rahmeneinstellungen vom aktiven Scanrahmen kopieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>Basisdateinamen festlegen</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Dateiformat wählen</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Formatoptionen einrichten</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Ordnerpfad festlegen</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Ordner zum Speichern Ihrer Scans wählen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Auflösungsvoreinstellung wählen</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Auflösung festlegen</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Auflösungseinheit wählen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Ausgabeauflösung festlegen</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Scanauflösung</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>Größenbeschränkung für die Ausgabegröße wählen</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>Ausgabegröße festlegen</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>Einheit der Ausgabegröße wählen</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>Scanmedium</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>Zu scannendes Medium wählen</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>Positiv-/Negativmodus</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>Farbmodus wählen</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>Ausgabefarbformat und Farbtiefe</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>Farbformat und Farbtiefe wählen</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>Wenn aktiviert, werden Bilder mit Deepstack gescannt</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>Automatische Rahmenerkennung</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>Verfahren für die automatische Rahmenerkennung nach dem Vorschau-Scan wählen</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>Rahmen-Voreinstellung</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>Rahmen-Voreinstellung wählen, die auf neue Rahmen angewendet werden soll</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>Voreinstellung für neu erstellte Rahmen wählen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>Einzelarchivmodus aufrufen</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>Hochaufgelöster Vorschau-Scan</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>Vorschau-Scan-Faktor wählen</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>Einträge in der Datenbank behalten</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>Anzahl der Tage, die Informationen über verarbeitete Rahmen in der Datenbank behalten werden sollen. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Anzahl der Tage, die alte Einträge verarbeiteter Dateien in der Datenbank behalten werden.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>Passwort für den Einzelarchivbefehl</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>SCA-Passwort eingeben, damit nur der SCA-Administrator den SCA-Modus aufrufen oder verlassen kann</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>Passwort für den Einzelarchivbefehl festlegen, das zum Aufrufen oder Verlassen des Einzelarchivmodus nötig ist</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>Passwort für den Einzelarchivbefehl wiederholen</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>SCA-Passwort wiederholen</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>Altes Passwort bestätigen</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>Das alte Passwort muss eingegeben werden, bevor ein neues Passwort akzeptiert wird</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>Das alte Passwort muss eingegeben werden, bevor ein neues Passwort festgelegt werden kann</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>Gesamtdatenmenge pro Archivlauf:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>Geschätzte Gesamtdatenmenge der Dateien, die während eines Laufs des Einzelarchivbefehls erzeugt werden</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>Richtwert der Gesamtdateigröße, die während eines Laufs des Einzelarchivbefehls erzeugt wird</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Freier Speicherplatz:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>Verfügbarer Speicherplatz am gewählten Pfad Ihrer Festplatte.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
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
        <translation>für </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>Längste Kante</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>Kürzeste Kante</translation>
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
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora-Einstellungen exportieren. Exportierte Einstellungen können im Servicedialog wieder geladen werden.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>Vorschau-Scans mit niedriger Auflösung aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>Vorschau-Scan Entwurf</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>Scans mit niedriger Auflösung aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>Scan Entwurf</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>Deepstack für die Vorschau aktivieren/deaktivieren (falls zutreffend)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Deepstack-Vorschau</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>Automatischen 100-%-Vorschau-Scan beim Öffnen von Filterdialogen mit 100-%-Zoom aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>Automatischer Vorschau-Scan 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>Automatischen zusätzlichen Infrarot-Vorschau-Scan bei jedem 100-%-Vorschau-Scan aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>Immer IR-Vorschau-Scan 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>Dreizeilenscan mit optischer Auflösung ausführen</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>Farbkorrektur im Graustufenmodus aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>Farbkorrektur in Graustufen</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>Analoge Verstärkung für jeden Farbkanal einstellen</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>Analoge Verstärkung</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>Die analoge Verstärkung wurde durch die automatische Belichtung deaktiviert</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>Einen Scan vor dem Vorschau-Scan aktivieren/deaktivieren, der die Werte der analogen Verstärkung beeinflusst.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>Beim Programmstart fragen, ob der zuletzt gespeicherte Auftrag geladen werden soll</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>Letzten Auftrag beim Start vorschlagen</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>Speichern des aktuellen Auftrags vorschlagen</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>Miniaturen beim ersten Öffnen des Übersichtsdialogs automatisch aktualisieren.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>Übersicht beim ersten Anzeigen automatisch aktualisieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alle Bilder in einem Durchgang im Vorschau-Scan erfassen, nachdem sie aus dem Übersichtsdialog zum Jobmanager hinzugefügt wurden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>Automatischer Vorschau-Scan der Bilder aus der Übersicht</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>Für auf einem Filmhalter gefundene Scanrahmen voreingestellte Fokuslage statt Autofokus verwenden</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>Voreingestellte Fokuslage für Filmhalter verwenden</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>Anzahl der Scans im Stapelmodus festlegen</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>Anzahl der Scans im Stapelmodus</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>Legt fest, ob die RoDiRU in die TIFF-Datei eingebettet wird, wenn das Bild groß genug ist.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>RoDiRU einbeziehen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Standardmäßige automatische Schärfe für jeden Scanrahmen aktivieren/deaktivieren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>Automatische Schärfe</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>Legt den größtmöglichen Versatz zwischen RGB- und IR-Kanal in Pixeln fest.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>Maximaler Versatz für die iQLR-Ausrichtung</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>Legt den größtmöglichen Versatz zwischen normalem und hoch belichtetem Scan fest.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Maximaler Versatz für die Deepstack-Ausrichtung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Legt die Animationsgeschwindigkeit der andockbaren Fenster fest. Der Schieberegler stellt die Animationsdauer zwischen 1 Sekunde (langsam) und 0 Sekunden (schnell, keine Animation) ein.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>Animationsdauer andockbarer Fenster</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Legt die Animationsgeschwindigkeit der andockbaren Fenster fest. Der Schieberegler stellt die Animationsdauer zwischen 1 Sekunde (langsam) und 0 Sekunden (schnell, keine Animation) ein.</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Legt fest, ob die Miniaturen des Jobmanagers quadratisch oder im jeweiligen Seitenverhältnis angezeigt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>Quadratische Miniaturen im Jobmanager</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktiviert eine vereinfachte Benutzeroberfläche, die Werkzeuge ausblendet, die für Ostrel-Scans nicht relevant sind.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Ostrel-Modus</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>Tondatei wählen, die nach Abschluss einer Stapelverarbeitung abgespielt werden soll.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>Ton bei abgeschlossenem Prozess</translation>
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
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora-Einstellungen exportieren. Exportierte Einstellungen können im Servicedialog wieder geladen werden.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>Legt die Geschwindigkeit des Mausrads (oder der Mausfläche) für das waagerechte Blättern im Miniaturbereich fest.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>Scrollgeschwindigkeit des Mausrads</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>Aktuell aktiven ZRX-Ordner auf neue und gelöschte Dateien überwachen.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>Ordner auf neue und gelöschte Dateien überwachen</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>Wenn aktiviert, prüft ZRX regelmäßig, ob Bilder des aktuellen Ordners inzwischen von anderen Programmen geändert wurden. Bei Ordnern mit mehr als 2000 Bildern kann das etwas Rechenzeit kosten.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>Ordner auf geänderte Dateien überwachen</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Zur normalen Ansicht wechseln, Anpassungen sind nicht sichtbar</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Zur 100-%-Ansicht wechseln, Anpassungen sind sichtbar</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>PLIX-Voreinstellung wählen</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX leicht</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX mittel</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX stark</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>Stärke des PLIX-Effekts einstellen – bei zu hohen Werten kann das Bild künstlich wirken</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>Stärkewert in %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>Schwellenwert der Rauscherkennung einstellen. Hohe Werte können dazu führen, dass Bilddetails als Rauschen erkannt werden</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>Schwellenwert einstellen, mit dem dunklere Töne (bei höheren Werten) von PLIX ausgenommen werden</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Dunkelgrenze</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Zur normalen Ansicht wechseln, Anpassungen sind nicht sichtbar</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Zur 100-%-Ansicht wechseln, Anpassungen sind sichtbar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Art der Darstellung wählen</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>Farbe wählen, mit der erkannte Defekte markiert werden.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Defekttyp</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>Art der zu bearbeitenden Defekte wählen</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>Dunkle Defekte</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>Helle Defekte</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Empfindlichkeit der Erkennung einstellen</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Kachelgröße</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Größe der Artefakte einstellen, die als Defekte erkannt werden</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>Defektmarkierung</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>Markergröße einstellen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>Markerintensität einstellen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Größe des Radiergummis einstellen</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (nicht mehr warnen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>Warnungen nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>Achtung! Die Protokolldatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>Der Dateipfad ist %1. Bitte prüfen Sie Ihre Berechtigungen in diesem Ordner. Bei solchen Berechtigungsproblemen läuft das Programm eventuell nicht korrekt!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>Datenbankbetrachter</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>Die Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>Benutzerdefiniert: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>Alle Scanner</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Fehler markieren</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>Zuschneidemodus</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>Zuschnitt verschieben</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>Schatten hinzufügen</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>Schatten entfernen</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>Schatten bearbeiten</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>Bildabmessungen</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>Scanabmessungen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>Beim Starten Ihres Scanners ist ein Problem aufgetreten.
Bitte vergewissern Sie sich, dass die Treiber richtig installiert sind.
Das Programm wird jetzt beendet...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>Wichtige Ordner fehlen, Velmora ist nicht richtig installiert.
Bitte installieren Sie es neu; das Programm wird jetzt beendet!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>Beim Starten Ihres Scanners ist ein Problem aufgetreten.
Bitte vergewissern Sie sich, dass die Treiber richtig installiert sind.
Sie können diesen Scanner im Moment nicht verwenden...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Globale FK</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Selektive FK</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>Klonwerkzeug</translation>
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
        <translation>Entrasterung</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>heller +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>stärker +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>stärker ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>matter</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>wärmer</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>kälter</translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation>Magenta -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>Magenta +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>Magenta ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>schwächer +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>röter</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>röter +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>grüner</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>grüner +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>matter +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>wärmer +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>kälter +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>grüner ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>Blau +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>Blau ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>Cyan +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>Cyan ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>Himmelblau +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>wärmer ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Klonwerkzeug</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>Die Dateien bleiben so erhalten, wie sie vorher waren.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>wird geladen...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden und wurden zurückgesetzt. Die beschädigte Einstellungsdatei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einzelarchivmodus verlassen und zur normalen Velmora-Software zurückkehren.&lt;/p&gt;&lt;p&gt;Das Passwort für den Einzelarchivbefehl ist erforderlich&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Korrigiert die Sättigung automatisch mit Kevalume</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>Farbsättigung einstellen</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Sättigungswert</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>Farbmatrix</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 Farben</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 Farben</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>Farbkorrektur für diese Farbe wählen</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>Neue Ebene hinzufügen (höchstens 4 Ebenen)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>Zur vorherigen Ebene</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>Ebene 1 wählen</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>Ebene 2 wählen</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>Ebene 3 wählen</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>Ebene 4 wählen</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>Zur nächsten Ebene</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>Ebene löschen (mindestens 1 Ebene)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>Korrektur der aktuellen Farbe zurücksetzen (Alt-Taste + Klick = alle zurücksetzen)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>Sättigungswert einstellen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> Sättigung: (A) adaptives oder (C) klassisches Verhalten</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>Ziehen, um Farbe hinzuzufügen</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>Ziehen, um anzupassen</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>Ziehen, um Farbe zu entfernen</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>Zeigt die gewählte Farbe</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>Ansicht blättern; Rechtsklick auf die Ansicht, um die Symbolgröße zu ändern oder die Textanzeige einzustellen.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>Radiusstufe</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>Größe des TORM-Radius einstellen</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>TORM-Stärke einstellen</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Tiefenbreite</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>Schattenbreite einstellen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>Sättigung der dunklen Töne einstellen</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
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
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>Bildquelle wählen</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>Filmhersteller wählen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>Filmtyp wählen</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>Filmempfindlichkeit wählen</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Farbstichentfernung aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>Automatische Erweiterung der Orangemaske</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>Belichtungsstufe einstellen</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>Toleranz der Orangemaskenerkennung einstellen</translation>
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
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>Alle Kurven bearbeiten</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>Rotkurve bearbeiten</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>Grünkurve bearbeiten</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>Blaukurve bearbeiten</translation>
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
        <translation>Helligkeit wählen</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>Kurven bearbeiten</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>Kurven glätten</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>Negativkurven speichern</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>Kurven speichern</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Farbmodus wählen: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>Tiefenstufe</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>Lichterstufe</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Einstellungen speichern, &lt;ALT&gt; gedrückt halten zum Löschen der Einstellungen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Expertendialog öffnen/schließen</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Zur normalen Ansicht wechseln, Anpassungen werden näherungsweise angezeigt</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Zur 100-%-Ansicht wechseln, Anpassungen werden im Detail angezeigt</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Voreinstellung wählen</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>Stärke der Schärfung einstellen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>Größe des Wirkungsradius einstellen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>Minimalen Kontrastschwellenwert für das Schärfen einstellen</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Überschärfung</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>Stärke der Überschärfung einstellen</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Schärfe hell</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>Stärke der Schärfung heller Säume einstellen</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Schärfe dunkel</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>Stärke der Schärfung dunkler Säume einstellen</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>Wert Schärfe dunkel</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Dunkelgrenze</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>Schwellenwert einstellen, mit dem dunklere Töne (bei höheren Werten) vom Schärfen ausgenommen werden</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>Größe des Wirkungsradius einstellen </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Weiche Tiefen</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>Weichzeichnen der Tiefen ein-/ausschalten</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Werte auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Kurven anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>Gradationskurve ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>CMY anzeigen</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>Kurvenanzeige umschalten (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>Diese Information speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>Dieses Informationsfenster schließen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>Bild der obigen Kurve speichern</translation>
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
        <translation>Aktueller Archivlauf</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>Abgeschlossene Läufe</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>Archivparameter</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Zeilenhöhe für größere Miniaturen ändern</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>Ergebnisse des letzten Archivlaufs löschen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einzelarchivmodus verlassen und zur normalen Velmora-Software zurückkehren.&lt;/p&gt;&lt;p&gt;Das Passwort für den Einzelarchivbefehl ist erforderlich&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Routewise ein-/ausschalten</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Quelle wählen</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Art der zu scannenden Vorlage wählen</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Aufgabe wählen</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>Zweck wählen, für den die Vorlage gescannt wird</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>Scanrahmen suchen/löschen – Rahmeneinstellungen laden/speichern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise – Zurück zum vorherigen Schritt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise starten</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>In den Übersichtsmodus wechseln</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>In den Übersichts-/Vorschaumodus wechseln</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>In den Vorschaumodus wechseln</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>Bild bewerten</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>Ausgewählte Bilder bewerten; Klick auf den ersten Stern hebt die Bewertung auf</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>Bild markieren</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>Ausgewählte Bilder farbig markieren oder Markierung aufheben.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>Miniaturgröße anpassen.</translation>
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
        <translation>Zum übergeordneten Ordner</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>Zum zuletzt besuchten Ordner</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>Zur Miniaturansicht wechseln.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>Zur Listenansicht wechseln.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>Navigation öffnen/schließen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>Bilder und Ordner sortieren</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>Einen Ordner nach oben</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>Anzahl Dateien: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>Nur Bilder und Ordner zeigen, die zum Filtertext passen. Mit ESC wird der Filter gelöscht.</translation>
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
        <translation>Bitte verbinden Sie Ihr Dropbox-Konto, um Ihre Bilder direkt aus Velmora zu teilen.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Bei Dropbox registrieren</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>In Ihrem Dropbox-Ordner veröffentlichen.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Bitte verbinden Sie Ihr Flickr-Konto, um Ihre Bilder direkt aus Velmora zu teilen.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Bei Flickr registrieren</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>Nur Sie</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>Ihre Familie</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>Ihre Freunde</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>Aktuelles Bild in Ihr Flickr-Konto hochladen</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Name des Albums</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privatsphäre</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>Rahmenerkennung abbrechen</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>Um Farbstiche in Ihrem ICC-Kalibrierungsprofil zu korrigieren, können Sie eine neutrale Vorlage drucken und Ihr Profil von Hand anpassen.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>Die Schrittweite bestimmt, wie stark sich die Farbfelder der Neutraltest-Vorlage von Feld zu Feld unterscheiden. Ein höherer Wert ergibt größere Farbschritte, ein kleinerer Wert feinere Schritte.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>Papier- und Druckeinstellungen</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>Neutrale Vorlagen drucken*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>Schrittweite wählen:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Vorlage wählen:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>Anpassen:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* Schalten Sie vor dem Drucken Ihrer Neutralvorlage unbedingt alle Farbmanagement-Funktionen im Druckertreiber aus.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>Suchen Sie auf jeder Ihrer Vorlagen das Feld mit dem neutralsten Grau. Geben Sie die Nummer des Felds in die Matrix unten ein.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>Lichter:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>Mitteltöne:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>Tiefen:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Schalten Sie das Farbmanagement im Druckertreiber aus!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>Testvorlagen drucken</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>Beim Drucken der Testvorlagen wird der aktuelle Stand nach der bearbeiteten Matrix gespeichert und gesetzt.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>Testbild drucken</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>Beim Drucken des Testbilds werden die aktuellen Einstellungen der Matrix verwendet, aber nicht gespeichert. Speichern Sie sie bitte selbst.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>Einen Schritt zurück.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>Die Bearbeitung abschließen.</translation>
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
        <translation>Profilnamen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Nur Velmora-Profile</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>Liste der Ausgabeprofile nach „von Velmora erstellt“ filtern oder alle anzeigen.</translation>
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
        <translation>&lt;b&gt;Profileditor&lt;/b&gt; – Schritt 1 von 2 – Neutrale Vorlage drucken</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>Testbild drucken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Um Ihre aktuellen Einstellungen zu beurteilen, können Sie jetzt ein Testbild drucken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Masken</translation>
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
        <translation>Maskenmodus</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>Zu korrigierende Maske wählen</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>Miniaturen aktualisieren</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>Alle Miniaturen durch Scannen des eingelegten Filmhalters aktualisieren.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>Aktuellen Übersichtsscan stoppen</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>Ausgewählte Bilder zum Jobmanager hinzufügen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>Weitere Einstellungen für Versatz, Index und Bereich beim Stapelscan</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>Versatz anpassen</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>Filmhalter nach links/rechts bewegen</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Dialog schließen</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>Dialog ohne Vorschau-Scan schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>Dialog schließen und Vorschau-Scan ausführen</translation>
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
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>An Zoom anpassen</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Zum Einpassen drehen</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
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
        <translation>Alle einpassen</translation>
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
        <translation>Beschriftung entfernen</translation>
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
        <translation>Rand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>Quadratisch machen</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>Bilder werden gescannt</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Paginor-Druck</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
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
        <translation>Klicken, um den Navigationsbereich für lokale Ordner anzuzeigen.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>Bereich der Druckoptionen anzeigen.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>Bereich für Bild- &amp; Layout-Kalibrierung mit den Transformationseinstellungen anzeigen.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>Farbmanagement</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>Druckerprofil:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>ICC-Profil wählen</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>Umrechnungsmethode:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>Umrechnungsmethode wählen</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Farbmanagement im Druckertreiber ausschalten.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>Auflösung  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>Klicken, um das Papierformat einzurichten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>Klicken, um den Druck zu starten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>Text zum Bildbereich hinzufügen</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Lineale</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>Text linksbündig ausrichten</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>Transformation zurücksetzen</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90° rechts drehen</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>Bildrahmen um 90 Grad im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90° links drehen</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>Bildrahmen um 90 Grad gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>Bildrahmen vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>Bildrahmen horizontal spiegeln</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>Bildrahmen in der Vorschau zentrieren</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Seite füllen</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>Bildrahmen auf Seitengröße skalieren</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>Hilfevideo</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>Ansicht um 10 % vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>Ansicht um 10 % verkleinern</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>Text zentriert ausrichten</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>Text rechtsbündig ausrichten</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>Text im Blocksatz ausrichten</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Schrifteinstellungen</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schrift festlegen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Überschrift hinzufügen</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>Copyright hinzufügen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>Schrift größer</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>Schrift kleiner</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>Dies ist ein Lineal.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;Dies ist die Druckvorschau. Vergrößern und verkleinern Sie mit der &lt;b&gt;mittleren Maustaste&lt;/b&gt;, während Sie die &lt;b&gt;Alt&lt;/b&gt;-Taste gedrückt halten. Verschieben ist mit gedrückter &lt;b&gt;Strg&lt;/b&gt;-Taste möglich (&lt;b&gt;Cmd&lt;/b&gt; unter Mac OS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>Dies ist der Zoomfaktor in Prozent. Sie können einen vordefinierten Zoomfaktor aus der Liste wählen oder einen Wert manuell eingeben.</translation>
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
        <translation>Druckereinstellungen</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>Linealeinstellungen</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>Linealeinheiten</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>Maßeinheit der Lineale wählen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>Raster aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Rasterfarbe wählen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Linie alle</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>Abstand zwischen den Rasterlinien festlegen</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>Maßeinheit des Rasters wählen</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Unterteilungen</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>Anzahl der Rasterunterteilungen festlegen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>Schriftgröße (Punkt)</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstreichen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>Transformieren</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>Maßeinheit wählen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>X-Position des Bildrahmens festlegen</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>Y-Position des Bildrahmens festlegen</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>Breite des Bildrahmens festlegen</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>Höhe des Bildrahmens festlegen</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>Zoomfaktor des Bildrahmens in Prozent festlegen (100 für Originalgröße)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>Drehwinkel des Bildrahmens festlegen (0 für keine Drehung)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>Auflösung des Originalbilds</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>Skalierungsfaktor des Bildes</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>Bildauflösung für den Druck</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>Zoomfaktor des Bildrahmens festlegen (100 für Originalgröße)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>Skalierung wird von der Scanauflösung nicht abgedeckt.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>Eingabe </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Ausgabe </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Höhe einpassen</translation>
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
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>Tinten:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;Druckerprofilierung&lt;/b&gt; - Schritt 1 von 4 - Einrichtung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dieser Assistent führt Sie durch die Erstellung eines ICC-Druckerprofils.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;Bitte geben Sie die folgenden Informationen an&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;Druckerprofilierung&lt;/b&gt; - Schritt 2 von 4 - Vorlage drucken</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>Wählen Sie genau die Papier- und Qualitätseinstellungen des späteren Drucks. Schalten Sie beim Drucken der Vorlage alle Farbmanagement-Funktionen im Druckertreiber aus.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>Profilierungsvorlage drucken</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;Druckerprofilierung&lt;/b&gt; - Schritt 3 von 4 - Vorlage scannen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lassen Sie den Ausdruck der Vorlage vor dem Scannen vollständig trocknen. Manche Papiere brauchen bis zu 24 Stunden, bis sie ganz trocken sind. Sie können den Assistenten jetzt schließen und die Profilierung später fortsetzen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>Profilierungsvorlage scannen</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;Druckerprofilierung&lt;/b&gt; - Schritt 4 von 4 - ICC-Profil erstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Assistent erstellt jetzt das ICC-Profil, mit dem Ihr Drucker farbgetreue Bilder druckt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>Scan für alle Rahmen starten</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inaktiv. Hier klicken zum Aktivieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise – Zurück zum vorherigen Schritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>Vorschau-Scan abbrechen</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Vorschau-Scan</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>Vorschau-Scan starten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>Ausgewählte Dateien aus ZRX öffnen. Im Routewise-Modus den Dateibrowser öffnen.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>Dateiname und Pfad wählen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Scan starten</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>Standard-Automatik</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>Auto-CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>Automatik mit Farbstichentfernung</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>Automatik zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>Automatik zurücksetzen</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>Histogrammdialog anzeigen</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>Gradationsdialog anzeigen</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Globale FK</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>Dialog der globalen Farbkorrektur anzeigen</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Selektive FK</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>Dialog der selektiven Farbkorrektur anzeigen</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>Automatik Landschaft</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Tormalux-Dialog anzeigen</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>Dialog „Unscharf maskieren“ anzeigen</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>Aktiven löschen</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>Aktuellen Rahmen löschen</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>Weißpunkt manuell setzen</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>Neutralpunkt</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>Neutralpunkt manuell setzen</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>Schwarzpunkt manuell setzen</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>Vorschau gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>Vorschau horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>Vorschau vertikal spiegeln</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>Auf das ganze Bild zurückzoomen</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>Automatik Porträt</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>Automatik Schnee</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>PLIX-Dialog anzeigen</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>iQLR-Dialog anzeigen</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>QLR-Dialog anzeigen</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Mezwara-Dialog anzeigen</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Tonaquist-Dialog anzeigen</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>Entrastern</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>Entrasterungsdialog anzeigen</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>Vorschau im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>Bildinformationen anzeigen</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Deepstack aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>Ausgabefarbformat und Farbtiefe wählen</translation>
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
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>Art des zu scannenden Materials wählen</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Art der zu scannenden Vorlage wählen</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>Aufsicht</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Durchsicht</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>Breite Durchsicht</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>Stapelscan</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>Optionen für Automatik, CMS usw. bearbeiten</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>Automatik Abend</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>Automatik Gold</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H-Stich</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>Automatik Farbstich Lichter</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS-Stich</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>Automatik Farbstich Lichter und Tiefen</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>Automatik Nacht</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>Automatik Haut</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S-Stich</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>Automatik Farbstich Tiefen</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>Automatik Technik</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>Standardkalibrierung</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>IT8-Kalibrierung mit Standardvorlage starten</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>Erweiterte Kalibrierung</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>IT8-Kalibrierung mit erweiterter Einzelseitenvorlage starten</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>Erweiterte 3-Dia-Kalibrierung</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>IT8-Kalibrierung mit erweiterter 3-Dia-Vorlage starten</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>Druck-Kal.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Druckerkalibrierung starten</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>Softproof aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>Masken anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>Masken in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>Alle Rahmen löschen</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>Allgemeine Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Velmora-Website</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Velmora-Website besuchen</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>Diahalter 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>Scanrahmen für den 35-mm-Diahalter finden</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>Filmstreifenhalter 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>Scanrahmen für den 35-mm-Filmstreifenhalter finden</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>Diahalter 4 x 5 Zoll</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>Scanrahmen für den 4-x-5-Zoll-Diahalter finden</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>Alle Rahmen</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>Alle Scanrahmen finden</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>Einstellungen in alle Rahmen kopieren</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>Rahmeneinstellungen in alle Scanrahmen kopieren</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>Dia 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>Scanrahmen für 35-mm-Dia finden</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>Filmstreifen 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>Scanrahmen für 35-mm-Filmstreifen finden</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>Dia 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>Scanrahmen für 6-x-4,5-cm-Dia finden</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>Dia 6 x 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>Scanrahmen für 6-x-6-cm-Dia finden</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>Dia 6 x 7 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>Scanrahmen für 6-x-7-cm-Dia finden</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>Diahalter 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>Scanrahmen für den 6-cm-Diahalter finden</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF aus</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>Der Autofokus ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>AF-Punkt wählen</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>Eigenen Autofokuspunkt setzen</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>Auto-AF-Punkt</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>Autofokuspunkt automatisch suchen</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>Manueller Fokus</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>Dialog für manuellen Fokus öffnen</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF ein</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>Der Autofokus ist eingeschaltet</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fokus fixieren</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>Fester Fokus: Ein Klick schaltet durch alle verfügbaren Modi.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>Bildeinstellungen speichern</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>Rahmensatz speichern</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>Einen Satz von Rahmen speichern</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>Rahmen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>Alle Einstellungen des aktuellen Scanrahmens zurücksetzen</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>IPTC-Metadaten bearbeiten</translation>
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
        <translation>Jobmanager</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>Film auswerfen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>Miniaturvorschau aller Bilder des eingelegten Filmhalters erstellen. Wählen Sie anhand dieser Vorschau Bilder aus und fügen Sie sie zum Scannen dem Jobmanager hinzu.</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>Nächsten Film oder nächstes Dia laden</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>Vorherigen Film oder vorheriges Dia laden</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>Durchs. 6 x 4,5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>Durchs. 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>Durchs. 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>Durchs. 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>Durchs. 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>Durchs. 35-mm-Dia</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>Durchs. 35-mm-Film</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>Lampe kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>Den Scanner kalibrieren</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>Durchs. 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>Öffnet den Aktualisierungsdialog</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>Aktiven Rahmen maximieren</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>Vergrößert den Scanrahmen auf die ganze Größe des Vorschaubereichs</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>Aktuellen Auftrag speichern</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>Aktuellen Auftrag speichern unter</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>Mehrfachauftrag ...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>Öffnet den Dialog für Mehrfachaufträge</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>Alle Fenster sichtbar</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>Alle Fenster sichtbar machen</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>Schwebende Fenster erweitern</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>Alle Fenster erweitern</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>Alle Fenster andocken</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>Alle Fenster an das Dock andocken</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>Schwebende Fenster einklappen</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Alle Fenster im Velmora-Dock einklappen</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>Angedockte Fenster einklappen</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>Angedockte Fenster erweitern</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>In Webdiensten teilen</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>Ausrichtung umkehren</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>Kehrt die Quer-/Hochformat-Ausrichtung des aktuellen Scanrahmens um</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>Automatische Bildoptimierung: Dokument</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Schaltet den ZRX-Modus um. Ein Doppelklick in den Vorschaubereich wechselt ebenfalls in den ZRX-Modus.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Außerhalb des ZRX-Modus aktualisiert &lt;ALT&gt;-Taste + linker Mausklick die Vorschau, und &lt;SHIFT&gt;-Taste + linker Mausklick öffnet den Dateibrowser des Systems.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Automatik Ostrel</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>Nächsten Rahmen wählen</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>Wählt den nächsten Scanrahmen aus der Rahmenliste</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>Vorherigen Rahmen wählen</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>Wählt den vorherigen Scanrahmen aus der Rahmenliste</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Programm Kelvara öffnen</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>Als Hotfolder-Voreinstellung exportieren</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>Rahmeneinstellungen nach Kelvara exportieren</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Velmora-Support</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Velmora-Supportseite besuchen</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>Löscht alle Rahmensätze und erstellt einen neuen Standard-Rahmensatz</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>Neuen Rahmensatz erstellen</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>Aktuellen Rahmensatz speichern unter</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Online-Support anfordern</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>Dialog des Klonwerkzeugs anzeigen</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>Neuen Auftrag erstellen</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Neuen Auftrag erstellen</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>Aktuellen Auftrag speichern unter</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>Licht aus</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>Nach veralteten Frameworks suchen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenster mit den veralteten Frameworks öffnen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>Startindex:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>Index aktiv</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>Zahlen am Ende von Dateinamen abschneiden</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>Wenn aktiviert, werden bereits vorhandene Zahlen am Ende von Dateinamen abgeschnitten.
Das ist hilfreich, um die automatische Index-Benennung im Dialog „Speichern unter“ für die Stapelverarbeitung zu nutzen.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>Im Jobmanager ausgewählte Einträge verarbeiten</translation>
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
        <translation>Konto-&lt;br&gt;beschreibung:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime-Lernvideo öffnen</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF-Hilfedokument öffnen</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>Hochladen</translation>
    </message>
</context>
</TS>
