<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>Scegli applicazione</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>Applicazioni installate:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>Scegli altra</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>Fare clic per aprire il browser dei file e scegliere un&apos;applicazione non presente nell&apos;elenco delle applicazioni installate.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>Applicazione scelta</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visualizzatore di immagini predefinito&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>Annulla la scelta di un&apos;applicazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>Conferma l&apos;applicazione scelta e chiudi la finestra di dialogo.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>Seleziona applicazione:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Passa allo zoom normale, le regolazioni sono mostrate in modo approssimato</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Passa allo zoom al 100%, le regolazioni sono mostrate in dettaglio</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Tenete premuto il tasto Alt e fate clic nell&apos;immagine per scegliere un&apos;origine di clonazione.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Durezza</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>Protocollo di clonazione</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>Informazioni su Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>Numero di build</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>Versione e revisione</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>Numero di build: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>Numero di build attuale e univoco</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>Nome dello scanner</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. Tutti i diritti riservati. Velmora e Kelvara sono marchi di %1.&lt;/p&gt;&lt;p&gt;Protetto dai seguenti brevetti di %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Telefono sede centrale:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax sede centrale:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax filiale:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sito web:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;Questo software si basa in parte sul lavoro dell&apos;Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;Il plug-in di modifica immagini di questo software è realizzato con l&apos;Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr e Dropbox&lt;/b&gt;&lt;br&gt;Questo prodotto utilizza l&apos;API di Flickr ma non è approvato né certificato da Flickr. Questo prodotto utilizza l&apos;API di Dropbox ma non è approvato né certificato da Dropbox.&lt;/p&gt;</translation>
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
        <translation>Guadagno analogico</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Rilevamento dei riquadri ...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>L&apos;applicazione delle impostazioni utente «Rileva riquadri: margine esterno» ha prodotto un riquadro di scansione inutilizzabile. Il margine esterno è stato quindi corretto.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Creazione dei riquadri ...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>In attesa dei dati ad alta
risoluzione ...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>Preparazione ...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>Preparazione della finestra di analisi...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>Le righe di questa tabella non sono distinguibili.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>La riga %1 non è più presente nella tabella.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>Qui non è possibile aggiungere righe.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>Qui non è possibile rimuovere righe.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Target di calibrazione del colore</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Target di calibrazione del colore avanzato</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>Calibrazione completata correttamente!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>La profilatura con %1 è riuscita con un valore deltaE medio di %2. Per questo calcolo sono state usate %3 tacche.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora creerà ora un profilo colore individuale per lo scanner, per una maggiore fedeltà cromatica.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>Godetevi colori fedeli!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>Consigliamo di ripetere la calibrazione a intervalli regolari, in particolare dopo sbalzi di temperatura. Per capire meglio che cos&apos;è un valore deltaE medio, sono disponibili maggiori informazioni </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>qui!</translation>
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
        <translation>Elimina maschere</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>Selezionare le maschere da eliminare:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>Seleziona modalità colore</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>Selezionare le modalità colore dell&apos;attività corrente:</translation>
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
        <translation>Grigio 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>Grigio 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>Grigio 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>Grigio 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>B/N 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>Seleziona modalità di destinazione</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>Selezionare la modalità di destinazione dell&apos;attività corrente:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Elimina profili Tonaquist</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>la versione di Velmora installata e il suo identificativo di build</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>la lingua dell&apos;interfaccia utente</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>il nome del sistema operativo</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>l&apos;identificativo di prodotto dello scanner collegato</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Aggiornamenti di Velmora</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Desideriamo offrirvi aggiornamenti software gratuiti che migliorano le prestazioni e la stabilità del software Velmora, possono correggere problemi e difetti e perfino aggiungere nuove funzioni gratuite. Vogliamo che possiate usare il nostro prodotto nel modo migliore.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>La vostra privacy è importante per noi. In conformità alle leggi sulla protezione dei dati, chiediamo quindi il vostro consenso a inviare i dati necessari per ricevere aggiornamenti gratuiti.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>La comunicazione è cifrata e i dati non vengono ceduti a terzi. Dati inclusi:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>Acconsento al trasferimento dei dati per scaricare in futuro gli aggiornamenti gratuiti di Velmora.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>Acconsento al trasferimento dei dati per scaricare questa volta l&apos;aggiornamento gratuito di Velmora.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(Se in seguito cambiate idea, potete reimpostare le impostazioni di trasferimento dei dati nelle preferenze di Velmora, scheda Generale.)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>Espandi finestra di dialogo</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>Comprimi finestra di dialogo</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>Rendi mobile la finestra di dialogo</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>Ancora la finestra di dialogo</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Disattiva questo strumento e chiudi la finestra di dialogo</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>Disattiva questo strumento</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>Attiva questo strumento</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>Profilo di ingresso: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>Mostra l&apos;immagine caricata nella cartella Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Account Dropbox:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Condividi su Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Condivisione su Dropbox non riuscita</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Si è verificato un problema di connessione a Dropbox.
Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>Consentire a Velmora di accedere all&apos;account Dropbox facendo clic su «Consenti» nella pagina web appena aperta.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Inserire qui il codice di autorizzazione fornito da Dropbox.</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>Programma normale</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Priorità diaframma</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Priorità tempi</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>Programma creativo</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>Programma azione</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Modalità ritratto</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Modalità paesaggio</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>Media ponderata al centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>Multispot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parziale</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Bel tempo</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>Fluorescente luce diurna</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>Fluorescente bianco diurno</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>Fluorescente bianco freddo</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>Fluorescente bianco</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Luce standard A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Luce standard B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Luce standard C</translation>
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
        <translation>Tungsteno da studio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Altra sorgente luminosa</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>Il flash non è scattato.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>Il flash è scattato.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>Luce di ritorno del flash non rilevata.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>Luce di ritorno del flash rilevata.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>Flash scattato, modalità flash forzato</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>Flash scattato, modalità flash forzato, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>Flash scattato, modalità flash forzato, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>Flash non scattato, modalità flash forzato</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>Flash non scattato, modalità automatica</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>Flash scattato, modalità automatica</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>Flash scattato, modalità automatica, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>Flash scattato, modalità automatica, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Nessuna funzione flash</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>Flash scattato, modalità riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>Flash scattato, modalità riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>Flash scattato, modalità riduzione occhi rossi, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>Flash scattato, modalità flash forzato, modalità riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>Flash scattato, modalità flash forzato, modalità riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>Flash scattato, modalità flash forzato, modalità riduzione occhi rossi, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>Flash scattato, modalità automatica, modalità riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>Flash scattato, modalità automatica, luce di ritorno non rilevata, modalità riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>Flash scattato, modalità automatica, luce di ritorno rilevata, modalità riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Esposizione manuale</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Bracketing automatico</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Bilanciamento del bianco manuale</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scena notturna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista ravvicinata</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vista distante</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pollice</translation>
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
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> pixel</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>Bit per campione</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> bit</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>Nome del documento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>Campioni per pixel</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> campioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>Numero f</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Programma di esposizione</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Sensibilità ISO</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>Info pellicola</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>Data e ora dello scatto</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>Data e ora di digitalizzazione</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Tempo di posa</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Compensazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>Diaframma max</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>Distanza del soggetto</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> metro</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Modalità di misurazione</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Sorgente luminosa</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>Risoluzione del piano focale</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Commento dell&apos;utente</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>Energia del flash</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modalità di esposizione</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>Rapporto di zoom digitale</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>Lunghezza focale equivalente 35 mm</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>Tipo di scena</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>Controllo del guadagno</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Intervallo di distanza del soggetto</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>ID univoco dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Nome dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Titolo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Percorso dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato dell&apos;immagine</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Utente Facebook</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Utente Flickr</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Utente Picasa</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>Temperatura colore</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>Immagine di ingresso</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>Portapellicola utilizzato</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>Posizioni del portapellicola</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>Avvia il rilevamento dei riquadri dopo una modifica</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>Esegue il rilevamento dei riquadri subito dopo una modifica delle impostazioni dell&apos;algoritmo</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> gamma </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> filtri box</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Linea orizzontale</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Linea verticale</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>Linea diagonale</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copia l&apos;oggetto di misura selezionato&lt;/p&gt;&lt;p&gt;CTRL+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elimina l&apos;oggetto di misura selezionato&lt;/p&gt;&lt;p&gt;CANC&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inizia ad aggiungere un oggetto di misura, in base alla scheda attiva&lt;/p&gt;&lt;p&gt;CTRL+PIÙ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Annulla il rilevamento dei riquadri in corso</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>Dettagli della ricerca dei punti di riferimento</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>Cercare i punti di riferimento nel portapellicola?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>Mostra l&apos;area di ricerca dei riferimenti, l&apos;immagine soglia e i punti di riferimento trovati</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>Opacità dell&apos;area di ricerca dei riferimenti, dell&apos;immagine soglia e dei punti di riferimento mostrati</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>Tolleranza della distanza attesa tra due punti di riferimento trovati</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>Filtro gamma applicato all&apos;intera immagine</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>Mostra l&apos;immagine sfocata</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>Valore gamma applicato</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>Opacità dell&apos;immagine di sfondo mostrata</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>Numero di filtri box usati per la sfocatura</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>Opacità dell&apos;immagine sfocata mostrata</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>Dettagli della ricerca dell&apos;orientamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mostra le aree di ricerca e i risultati intermedi della ricerca dell&apos;orientamento dell&apos;immagine.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Opacità delle aree di ricerca dell&apos;orientamento e dei valori intermedi mostrati&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>Mostra i bordi corti trovati delle strisce di pellicola</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>Opacità dei bordi corti mostrati delle strisce di pellicola trovate</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>Opacità dei bordi corti mostrati delle strisce di pellicola trovate</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>Mostra le aree di ricerca verticali e l&apos;immagine soglia</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>Opacità delle aree di ricerca verticali e dell&apos;immagine soglia mostrate</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>Mostra le aree di ricerca orizzontali e l&apos;immagine soglia</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>Opacità delle aree di ricerca orizzontali e dell&apos;immagine soglia mostrate</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>Mostra l&apos;immagine soglia</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>Opacità dell&apos;immagine soglia mostrata</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>Posizione sinistra della linea selezionata</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>Posizione destra della linea</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>Posizione sinistra</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>Posizione destra</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>Posizione superiore</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>Posizione inferiore</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>Posizione iniziale sinistra</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>Posizione iniziale superiore</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>Posizione finale sinistra</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>Posizione finale superiore</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>Posizione sinistra</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>Salva tutti gli oggetti di misura in un file XML.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>Carica un oggetto di misura da un file XML salvato.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>Avvia il rilevamento dei riquadri con le impostazioni indicate.</translation>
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
        <translation>Elabora</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>Database delle immagini incollate</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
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
        <translation>Deretinatura</translation>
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
        <translation>Gradazione</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR parte 1</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR parte 2</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR parte 3</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR parte 4</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>Modalità colore non ancora nota</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>modalità colore</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>Impostazioni CMS</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>Modalità colore dell&apos;immagine</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>Profilo di ingresso</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>Nessun profilo incorporato</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>Profilo incorporato</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>Preferisci il profilo incorporato.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>Profilo di uscita</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>Nessun profilo</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>Profili di ingresso</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>Profili bidirezionali</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>Profili di uscita</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>Impostazioni della fotocamera</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Preparazione dell&apos;anteprima esatta.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>Per usare lo strumento timbro clone è
necessario attivare la modalità HQ.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Scansione automatica 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Luci</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>separato</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>trasparente</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>additivo</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>L&apos;immagine a dimensione intera è in fase di caricamento ed elaborazione per calcolare l&apos;istogramma. Attendere.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>L&apos;istogramma di ingresso rappresenta al momento un&apos;anteprima ridotta dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Questo pulsante prepara e mostra l&apos;istogramma dell&apos;immagine a dimensione intera.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>Scala di grigi:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>Rosso: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>Verde: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>Blu: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Scansione automatica 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usare la gomma per escludere determinate aree dalla correzione. Premere il tasto Alt per invertire il comportamento dello strumento.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>Fotocomposizione (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>Qualità foto 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>Qualità foto 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>Bozza (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Web (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>pollice</translation>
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
        <translation>pica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>punto</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>pixel</translation>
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
        <translation>Nessun rilevamento dei riquadri</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>Nessuna impostazione del riquadro</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Rilevamento automatico dei riquadri con la scansione in batch</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>L&apos;area di scansione viene regolata automaticamente alla prima anteprima di un&apos;immagine o durante la scansione in batch se non è stata eseguita alcuna anteprima.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>Il guadagno analogico è disattivato in modalità negativo.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>Imposta il guadagno analogico per ogni canale colore.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;nessuno&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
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
        <translation>Speciale</translation>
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
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>non attivo</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>Il profilo ICC incorporato nell&apos;immagine selezionata è memorizzato come</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>Il profilo di ingresso scelto in precedenza viene ignorato a causa di Tonaquist</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>La selezione del profilo di ingresso è disattivata. Scegliere prima un motore di gestione del colore per la conversione «Ingresso -&gt; Spazio di lavoro».</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Percettivo</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimetrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimetrico ass.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Seleziona cartella:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>CCR automatica</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Tecnica</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante LO</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante L</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante O</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>Esporta</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>La modalità di destinazione delle attività predefinite non può essere modificata.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Seleziona file audio</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>File selezionato non valido</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora non può riprodurre il file audio selezionato.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Selezionare lo spazio colore interno.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>Il profilo di ingresso attivato interferirebbe con l&apos;esposizione automatica.&lt;br&gt;L&apos;opzione di esposizione automatica è stata quindi disattivata.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>Lo spazio colore interno è stato impostato su ECI RGB v2.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>Lo spazio colore interno è stato impostato su Adobe RGB.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>L&apos;esposizione automatica interferirebbe con la gestione del colore: i profili di ingresso sono stati quindi disattivati.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>L&apos;attivazione può rallentare l&apos;applicazione!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>Saranno necessari calcoli aggiuntivi su un&apos;enorme quantità di dati! Ciò può rallentare l&apos;applicazione: attivare con cautela.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>Per tutti i riquadri di scansione, il preset delle finestre degli strumenti selezionato modificherà le posizioni e gli stati di tutte le finestre incluse nel preset. Gli strumenti attivati non inclusi nel preset verranno ripristinati e chiusi. Continuare?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>Applica preset strumenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>Esiste già un preset con questo nome. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>Impossibile salvare il preset strumenti.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>Impossibile eliminare il preset strumenti.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>Ripristino riuscito!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora chiederà l&apos;autorizzazione prima di inviare dati personali di aggiornamento.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nome dell&apos;attività:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>Il nome di attività </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> esiste già! Rimuoverlo prima.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>Duplica l&apos;attività corrente</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>Eliminare davvero l&apos;attività definita dall&apos;utente </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>Le attività predefinite non possono essere eliminate.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>Risoluzione di scansione troppo alta!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>Le impostazioni correnti supererebbero la risoluzione ottica massima dello scanner.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>Le impostazioni correnti consentono solo altri %1 passaggi di archiviazione prima di esaurire lo spazio su disco.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>L&apos;impostazione del riquadro %1 scelta non è compatibile con il supporto di scansione selezionato e non può essere utilizzata!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>L&apos;impostazione del riquadro %1 scelta non è compatibile con il formato colore di uscita selezionato e non può essere utilizzata!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Password modificata</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>La password è stata modificata!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>Non è stata impostata alcuna password!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Impossibile avviare la modalità di archiviazione singola!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;Predefinito&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Scansione automatica 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>Anteprima esatta attivata.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>Anteprima esatta dell&apos;intera area attivata.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>Anteprima esatta disattivata.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Preparazione dell&apos;anteprima esatta.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Scansione automatica 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usare il pennarello per regolare con precisione l&apos;intensità di rilevamento nelle aree selezionate dell&apos;immagine.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usare la gomma per escludere determinate aree dalla correzione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>Ripristina colore</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>Nuovo preset</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>Titolo del preset:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>Impostazioni di ridimensionamento</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>Algoritmo di interpolazione</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Impossibile salvare il profilo Tonaquist</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>Il profilo esiste già!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Salva profilo con nome</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>Nome della pellicola (produttore, marca, tipo):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Scansione automatica 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Meno nitidezza automatica (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Meno nitidezza automatica</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Nitidezza automatica</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Più nitidezza automatica</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Più nitidezza automatica (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Personalizzato</translation>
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
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>Nome non specificato!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>Percorso non specificato!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>Il percorso specificato non esiste e non è stato possibile crearlo!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>Il percorso specificato non è una cartella!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>Il formato colore di uscita e l&apos;impostazione del riquadro selezionati non sono compatibili!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>Il supporto di scansione e l&apos;impostazione del riquadro selezionati non sono compatibili!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>La dimensione di uscita non è specificata!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>Nessuna impostazione del riquadro</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>La vecchia password non è corretta!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Salva preferenze</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Preferenze QV (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>Impossibile salvare le preferenze.</translation>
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
        <translation>Rotazione</translation>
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
        <translation>Saturazione</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Ridimensionamento</translation>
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
        <translation>File elaborato</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>Data/ora di creazione</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostra in %1</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>Salvato nella cartella</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>Nome del file elaborato</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>Immagine di anteprima; modificare la dimensione dell&apos;immagine con il cursore in fondo alla tabella</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>Per vedere l&apos;immagine elaborata, fare clic sul simbolo dell&apos;occhio: si aprirà nel visualizzatore di immagini abituale.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>Dimensione del file immagine elaborato</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>Data e ora di elaborazione del file</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>La cartella che lo contiene esiste ancora? Fare clic sul simbolo %1 per aprirla</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>Percorso della cartella in cui è stata salvata l&apos;immagine elaborata</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>Problema di connessione di rete.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>Mostra l&apos;immagine caricata nel Photostream di Flickr</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Account Flickr:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>Nuovo album</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Si è verificato un problema di connessione a Flickr.
Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Condivisione su Flickr non riuscita</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Condividi su Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Premere il pulsante OK dopo aver completato l&apos;autorizzazione nel browser web.</translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation>Photostream</translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation>Seleziona cartella:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>Seleziona cartella:</translation>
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
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>pollice</translation>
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
        <translation>pica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>punto</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>pixel</translation>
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
        <translation>risoluzione</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Risoluzione piena</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>Mostra file di esempio</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>Impossibile trovare il file di esempio </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>Impossibile generare il file HTML di anteprima </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>La dimensione massima dell&apos;immagine</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>è stata superata</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 supporta solo</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>file fino a 4 GB</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG supporta aree</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>fino a 65535x65535 pixel</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 supporta aree</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>fino a 65535x65535 pixel</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD supporta aree</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>fino a 30000x30000 pixel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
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
        <translation>Punti</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Molto piccolo</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Molto grande</translation>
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
        <translation>8x10 pollici</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 pollici</translation>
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
        <translation>TV standard</translation>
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
        <translation>Alta (600 ppi)</translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Standard (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Bassa (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>Preparazione della modalità a schermo intero...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>Premere ESC per uscire dalla vista «Luci spente».</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>Premere ESC per uscire dallo schermo intero.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>Il riquadro di scansione attivo è fuori dall&apos;area visibile.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>La vista «Luci spente» può essere usata solo se il riquadro di scansione attivo è visibile nell&apos;area di anteprima.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>Checksum prevista</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>Checksum effettiva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>Attenzione! I dati grezzi dell&apos;immagine sono stati modificati dopo la creazione.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>il profilo di ingresso CMS non è stato trovato ed è stato ripristinato quello predefinito. Profilo previsto:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>Copia le impostazioni da un riquadro e incollale su uno o più riquadri</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>Uscita</translation>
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
        <translation>Apri la guida in PDF</translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
</context>
<context>
    <name>CqvHistoryWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>Un portapellicola non è posizionato correttamente sul piano. Correggere la posizione.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>Assicurarsi che il portapellicola sia posizionato correttamente per migliorare i risultati del rilevamento automatico dei riquadri.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>Il rilevamento dei riquadri richiede una prescansione. Usarlo dopo una prescansione.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Velmora deve eseguire ora una prescansione automatica?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>Area visibile troppo piccola!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>Il rilevamento dei riquadri basato sul portapellicola cerca in un&apos;area predefinita di (%1/%2) mm. L&apos;area attualmente visibile misura solo (%3/%4) mm e quindi non può essere utilizzata.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>L&apos;area visibile non contiene dati validi!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>Il rilevamento dei riquadri basato sul portapellicola cerca in un&apos;area predefinita di (%1/%2) mm. L&apos;area attualmente visibile non contiene un&apos;area di queste dimensioni e quindi non può essere utilizzata.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>Cartella controllata: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>La cartella %1 non è specificata</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>Esiste già un file denominato %1</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>Nessun accesso in scrittura alla cartella %1</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>Il nome non è specificato!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>Il nome «%1» non può essere usato come nome di file!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>La cartella %1 è già in uso. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>L&apos;impostazione del riquadro %1 non esiste più!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>La cartella %1 %2 non esiste e non è stato possibile crearla</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>bassa</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>normale</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>urgente</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>Gli HotFolder %1 e %2 si alimentano a vicenda: i risultati di ciascuno verrebbero rielaborati all&apos;infinito dall&apos;altro. Scegliere una cartella diversa.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>La cartella %1 %2 non è un percorso assoluto: un HotFolder indica le sue cartelle dalla radice, come /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>L&apos;impostazione dell&apos;immagine %1 non può essere usata: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>La cartella di archivio è una cartella in cui la cartella controllata sposta i file originali non elaborati.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Cartella di archivio</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>Specificare una cartella in cui la cartella controllata deve spostare i file originali non elaborati dopo un&apos;elaborazione riuscita. Più cartelle controllate possono usare la stessa cartella di archivio.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Fare clic sull&apos;icona della cartella per selezionare una cartella o crearne una nuova. Le cartelle di origine, destinazione, archivio ed errori devono essere diverse.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Cartella di origine che la cartella controllata deve sorvegliare per i file in arrivo</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>Apri il browser dei file di sistema per indicare una cartella</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nome della cartella controllata</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Descrizione della cartella controllata</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Priorità della cartella controllata; le cartelle controllate con priorità più alta vengono elaborate prima di quelle con priorità più bassa</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>descrizione dell&apos;errore</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>Attributi di base</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>Specificare alcuni attributi di base per la nuova cartella controllata: inserire un nome, una descrizione (facoltativa) e scegliere una priorità. Se più cartelle controllate elaborano contemporaneamente, quelle con priorità più alta vengono eseguite più velocemente.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>Il nome «%1» non è univoco!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>Impostazioni del riquadro mancanti:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>Le impostazioni del riquadro elencate non possono essere rimosse perché sono usate da cartelle controllate in esecuzione: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>Le impostazioni del riquadro elencate sono assegnate a cartelle controllate: %1!
Eliminarle davvero? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>Queste impostazioni del riquadro non possono essere eliminate!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>Elimina impostazioni del riquadro</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>Alcune cartelle controllate non sono valide!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>La nuova cartella controllata è stata creata correttamente.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>La cartella controllata è pronta: fare clic sul pulsante di avvio generale in basso a destra nella finestra principale per avviare tutte le cartelle controllate. Nella vista tabella è possibile avviare le singole cartelle controllate facendo clic nella colonna Avvia/Arresta.</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>La nuova cartella controllata non è valida!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>La cartella controllata non è stata modificata!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>Modifiche non salvate!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>Sono state apportate modifiche alle impostazioni della cartella controllata %1 che non sono state salvate. Salvarle automaticamente?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>copia</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>Una cartella controllata può essere copiata solo se non presenta errori</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Descrizione dell&apos;errore:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>Elimina cartelle controllate</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>Eliminare davvero le cartelle controllate selezionate?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>Non è stato possibile avviare tutte le cartelle controllate:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>Cartelle controllate in elaborazione</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>Alcune cartelle controllate sono in elaborazione! Interrompere l&apos;elaborazione?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>La definizione %1 non può essere usata: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>Le opzioni del server colore non hanno potuto essere lette per intero (%1), e con esse quali HotFolder erano in esecuzione. Questi HotFolder restano in pausa finché non li avvii: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>Gli HotFolder sono in pausa</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>La cartella di destinazione è una cartella in cui la cartella controllata salva i file elaborati.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>Specificare una cartella di destinazione. È qui che la cartella controllata salverà le immagini elaborate. Più cartelle controllate possono usare la stessa cartella di destinazione.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Fare clic sull&apos;icona della cartella per selezionare una cartella o crearne una nuova. Le cartelle di origine, destinazione, archivio ed errori devono essere diverse.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>La cartella degli errori è una cartella in cui la cartella controllata salva i file che non possono essere elaborati.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Cartella degli errori</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>Specificare una cartella in cui la cartella controllata deve spostare i file che non possono essere elaborati senza errori. Più cartelle controllate possono usare la stessa cartella degli errori.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Fare clic sull&apos;icona della cartella per selezionare una cartella o crearne una nuova. Le cartelle di origine, destinazione, archivio ed errori devono essere diverse.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>Limita dimensione file</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>Attivare per impostare la larghezza e l&apos;altezza massime delle immagini elaborate</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>Larghezza massima delle immagini elaborate</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>Altezza massima delle immagini elaborate</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Specifica la risoluzione di uscita</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>Attivare per indicare una risoluzione di uscita</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>Risoluzione di uscita in ppi</translation>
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
        <translation>Facoltativo: dimensione di uscita</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>È possibile specificare un limite della dimensione di uscita in pixel x pixel o una risoluzione di uscita in ppi per i file immagine elaborati.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>I limiti vengono applicati solo alle immagini che superano la dimensione o la risoluzione indicate. Le immagini di dimensioni inferiori non vengono ridimensionate.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>Qualità della compressione JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Profondità di bit</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>Facoltativo: tipo di file</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>Selezionare dal menu a discesa un tipo di file per i file elaborati. Se si sceglie .jpg o .jpg2 è possibile indicare anche la qualità dell&apos;immagine e quindi il grado di compressione. Una qualità inferiore significa un file più piccolo. Per alcuni tipi di file è anche possibile scegliere tra dati immagine a 8 e a 16 bit.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Scegliere un preset creato con Velmora o RIR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Mostra una descrizione dettagliata dei filtri gestiti definiti dall&apos;impostazione del riquadro.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>Aggiorna l&apos;elenco dei preset</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>Fare clic per aprire l&apos;applicazione</translation>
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
        <translation>Preset della cartella controllata</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>Un preset della cartella controllata è un insieme di parametri e strumenti preferiti, che è possibile esportare dal software di scansione Velmora o dal software Velmora RIR con il comando «Esporta come preset della cartella controllata» del menu «Riquadro». Scegliere un preset dall&apos;elenco a discesa affinché la cartella controllata lo applichi automaticamente.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>Se non è ancora stato creato un preset personale della cartella controllata o se si desidera crearne uno nuovo, fare clic sulle icone Velmora qui sotto per avviare Velmora o Velmora RIR e preparare un nuovo preset.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>È possibile lasciare aperto questo Setup-Navrel e aggiornare l&apos;elenco con il pulsante «Ricarica» accanto, dopo aver esportato il nuovo preset.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>L&apos;applicazione è già in esecuzione; viene portata in primo piano.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Applicazione avviata</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>Impossibile avviare l&apos;applicazione. Controllare il file di log.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>Scegli un&apos;ottimizzazione automatica dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismi dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>Ottimizzazione automatica dell&apos;immagine</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>L&apos;ottimizzazione automatica dell&apos;immagine ottimizza le immagini per quanto riguarda luci, ombre e luminosità.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>È possibile scegliere un preset di ottimizzazione generale («Auto») con o senza rimozione della dominante (CCR), adatto alla maggior parte degli usi, oppure uno dei preset di ottimizzazione per situazioni tipiche dal menu a discesa qui sotto.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>Questo Setup-Navrel guida nella configurazione di una nuova cartella controllata.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>Nei passaggi seguenti si inseriranno un nome e una descrizione per la cartella controllata. Si indicheranno quattro cartelle diverse, che verranno usate come cartella di origine, cartella di destinazione, cartella degli errori e cartella di archivio.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>Le immagini inserite nella cartella di origine vengono regolate automaticamente in base alle impostazioni. I file elaborati vengono spostati nella cartella di destinazione. Inoltre, le immagini originali vengono spostate dalla cartella di origine alla cartella di archivio come copia di sicurezza. I file che non possono essere elaborati senza errori vengono spostati nella cartella degli errori.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>Infine si sceglieranno gli strumenti e le impostazioni di ottimizzazione da applicare alle immagini.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>Avvia/Arresta</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Cartella degli errori</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Cartella di archivio</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>Fare clic per avviare o arrestare l&apos;elaborazione dei file nella cartella controllata corrispondente</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>Stato di elaborazione della cartella controllata: in pausa, controllo o elaborazione</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nome della cartella controllata</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>Preset della cartella controllata</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>Priorità della cartella controllata; le nuove attività in arrivo vengono pianificate in base alle priorità delle cartelle controllate.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>Cartella di origine nel file system locale in cui vengono controllati i file in arrivo. Questo attributo è obbligatorio.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>Cartella di destinazione nel file system locale in cui vengono salvati i file elaborati. Questo attributo è obbligatorio.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>Cartella degli errori nel file system locale in cui vengono spostati i file se l&apos;elaborazione non è riuscita.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>Cartella di archivio nel file system locale in cui vengono spostati i file dopo un&apos;elaborazione riuscita.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;Mancante&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>La cartella controllata non è valida:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>Setup-Navrel della cartella controllata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>La cartella %1 non esiste e non è stato possibile crearla. Verificare di avere accesso in scrittura alla cartella e riprovare, oppure scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>La cartella di origine è la cartella che la cartella controllata sorveglia per individuare i file in arrivo.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>La cartella controllata usa quattro cartelle %1diverse%2. Specificare una cartella di origine che la cartella controllata esaminerà per individuare le immagini in arrivo da elaborare. Più cartelle controllate possono sorvegliare la stessa cartella di origine.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Fare clic sull&apos;icona della cartella per selezionare una cartella o crearne una nuova. Le cartelle di origine, destinazione, archivio ed errori devono essere diverse.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Primi passi per creare una cartella controllata</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Usare il Setup-Navrel, che guida passo passo nella creazione di una cartella controllata, oppure </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: premere il pulsante Aggiungi per creare una nuova voce di cartella controllata nella tabella</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: inserire un nome per la cartella controllata nel campo «Nome»</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: facoltativo: inserire una descrizione nel campo «Descrizione»</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: facoltativo: premere il pulsante Aggiorna e scegliere un&apos;impostazione del riquadro</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (creata in Varnel) dal menu «Impostazioni del riquadro»</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     oppure</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     aprire le schede CMS ed Esporta per altre impostazioni</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: facoltativo: scegliere una priorità dal menu «Priorità»</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: creare e specificare le cartelle di origine e di destinazione</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: creare e specificare le cartelle degli errori e di archivio</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: premere il pulsante Salva in basso a destra per creare la cartella controllata</translation>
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
        <translation>Errore!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>La configurazione minima della nuova cartella controllata è completata. Sono disponibili due passaggi facoltativi per modificare il tipo di file o la dimensione di uscita. Se si saltano queste impostazioni, tipo di file, dimensione di uscita e risoluzione restano invariati. Completare la configurazione della cartella controllata con il pulsante «Fine».</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor dei profili</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Passaggio 1 di 2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>Stampa del target neutro</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>Tutti i target (predefinito)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor dei profili</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Passaggio 2 di 2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>Regola profilo</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>Apri immagine di esempio</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Nomi dei profili</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>Disattiva profilo</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>Attiva profilo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>Eliminare davvero i profili ICC selezionati?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>Non è stato possibile eliminare alcuni dei profili selezionati!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>Tavola di prova</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>Editor dei profili</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>modificato</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>Salva il profilo ICC modificato</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>Impossibile salvare il profilo modificato.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>Il profilo non è stato modificato.
Uscire davvero dalla modifica?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>Annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Errore in FindFrame</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>Errore nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>Errore in FindFrameIT8</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>Nessun codice a barre disponibile</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>Tipo di target errato</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>Tipo di target IT8 errato!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>Il codice a barre rilevato non corrisponde al tipo di target scelto. Riavviare la calibrazione.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>Tipi di target diversi</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>Tipo di target IT8 diverso!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>Il codice a barre rilevato è diverso! Riavviare la calibrazione con target che abbiano lo stesso codice a barre.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Errore nel riferimento</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Errore nel target</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Errore nella misurazione</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Errore nell&apos;omogeneità delle tacche</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>Errore nella linearità dei grigi</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>Errore nell&apos;omogeneità media delle tacche</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>Errore in CreateICC</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta E troppo grande</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Errore in SaveICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Errore in ActivateICC</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>Salva profilo ICC come:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>Tutti i profili (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Input non valido</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>Alcuni caratteri dell&apos;input «%1» sono stati sostituiti.
Il risultato sarebbe «%2».
Confermare?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>Caratteri consentiti: lettere normali maiuscole e minuscole, cifre, _, ., +, -, spazio, ( e ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>Nome del profilo ICC troppo lungo</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>Scegliere un nome di file di massimo 40 caratteri.
Il nome scelto «%1» ha una lunghezza di %2 caratteri (suffisso incluso).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>Questo profilo ICC esiste già!
Sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 automatico</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>Calibrazione IT8</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>oppure</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Fare clic sul pulsante «Avvia».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Prescansione</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>Trova il target IT8</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>prima</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>seconda</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>terza</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>Zoom sulla %1 diapositiva</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>Fare clic sul pulsante «Avvia» per riprovare.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Regolare il riquadro di scansione come indicato.
Quindi fare clic sul pulsante «Avvia».</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>Trova l&apos;orientamento IT8</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>Lettura del codice a barre</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Ricerca del file di riferimento</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>Sostituire la pagina del target di calibrazione corrente con la diapositiva %1 e fare clic sul pulsante «Avvia».</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Crea profilo ICC</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Riuscito</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>il file termina prima della sua ultima riga</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;Nessuno&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>Nascondi curve</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Mostra curve</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>Mostra RGB</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Mostra CMY</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>pollice</translation>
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
        <translation>pica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>punto</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>Modalità RIR</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Modalità Kodachrome</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>Modalità negativo</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrarosso</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>Ingresso &lt;html&gt;&amp;#8594;&lt;/html&gt; Interno</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>Interno &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>Interno &lt;html&gt;&amp;#8594;&lt;/html&gt; Uscita</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>Percorso di ingresso</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>Percorso interno</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>Percorso del grigio</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Uscita/Stampante</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>Percorso di uscita/stampante</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Percettivo</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimetrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimetrico ass.</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Intento di rendering</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incorpora profilo ICC</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Profilo da incorporare</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>Percorso del profilo da incorporare</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestione del colore</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>Limite nero - Rosso</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>Limite nero - Verde</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>Limite nero - Blu</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>Limite nero - Ciano</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>Limite nero - Magenta</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>Limite nero - Giallo</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>Limite bianco - Rosso</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>Limite bianco - Verde</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>Limite bianco - Blu</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>Limite bianco - Ciano</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>Limite bianco - Magenta</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>Limite bianco - Giallo</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>Min rosso</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>Min verde</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>Min blu</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>Min ciano</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>Min magenta</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>Min giallo</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>Max rosso</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>Max verde</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>Max blu</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>Max ciano</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>Max magenta</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>Max giallo</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compressione dello spazio colore</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Rimozione della dominante</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>più chiaro</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>più forte</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>più debole</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>più spento</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>più caldo</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>più freddo</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>meno magenta</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>più magenta</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>più rosso</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>più ciano</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>più azzurro</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>più verde</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>più blu</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>più arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>Livello del raggio</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Ampiezza delle ombre</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite scuro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Sovranitidezza</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Nitidezza scuri</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Nitidezza chiari</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>Modalità di correzione</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Dimensione dei difetti</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>Retino (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>Mantieni il testo</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Gamma di uscita</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>Luminosità rosso</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>Luminosità verde</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>Luminosità blu</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>Contrasto rosso</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>Contrasto verde</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>Contrasto blu</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>Luci rosso</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>Luci verde</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>Luci blu</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>Mezzitoni rosso</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>Mezzitoni verde</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>Mezzitoni blu</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>Ombre rosso</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>Ombre verde</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>Ombre blu</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>Impossibile ottenere l&apos;elenco di processi e filtri</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (livello %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (livello %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (livello %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Ombre morbide</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>Tipo di difetto</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>«Elabora tutti i difetti»</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>«Elabora i difetti neri»</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>«Elabora i difetti bianchi»</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>Matrice colore 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>Matrice colore 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>Valori di luminanza</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>Peso blu</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>Peso verde</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>Peso rosso</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>Punti base rosso (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>Punti base verde (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>Punti base blu (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>Punti base ciano (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>Punti base magenta (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>Punti base giallo (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>Punti base neutri (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>Punti base (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>Salva... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Impossibile scrivere il PDF.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>Salva come immagine... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Impossibile ottenere l&apos;URL del video</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora non ha potuto ottenere l&apos;URL corretto del video di avvio.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>È possibile guardare il video su:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>Versione del formato file</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>Identificativo del servizio</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>Numero di busta</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>Priorità della busta</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>Data di invio</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>Ora di invio</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>Identificativo ARM</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>Versione ARM</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>Riferimento al tipo di oggetto</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>Riferimento all&apos;attributo dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Nome dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>Stato della modifica</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>Aggiornamento editoriale</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>Urgenza</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>Riferimento al soggetto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>Categoria supplementare</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>Identificativo della rubrica</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>Codice del luogo del contenuto</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>Nome del luogo del contenuto</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Data di pubblicazione</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Ora di pubblicazione</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Ora di scadenza</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>Istruzioni speciali</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>Azione consigliata</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>Servizio di riferimento</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>Data di riferimento</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Numero di riferimento</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>Ora di creazione</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>Data di creazione digitale</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>Ora di creazione digitale</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>Programma di origine</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>Ciclo dell&apos;oggetto</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>Qualifica dell&apos;autore</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>Località secondaria</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>Provincia/stato</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Codice del paese</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Nome del paese</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>Riferimento di trasmissione originale</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>Nota sul copyright</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>Sommario della didascalia</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>Redattore</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>Didascalia rasterizzata</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>Orientamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>Identificativo della lingua</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>Gestore lavori</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>Azioni del lavoro</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Apri lavoro</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Crea nuovo lavoro</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Salva lavoro</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>Ripristina le impostazioni del lavoro corrente</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>Elimina le voci selezionate</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>Elenco dei lavori caricati</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>Annulla l&apos;elaborazione del lavoro corrente</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>Annulla il caricamento del lavoro</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>Annulla il salvataggio del lavoro</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Per disattivare questo strumento e chiuderne la finestra di dialogo, attendere il termine del lavoro corrente o annullarlo.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Disattiva questo strumento e chiudi la finestra di dialogo</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>Carica un lavoro</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>Nessun lavoro da caricare</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>Lavoro corrente:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora non trova il file!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora non trova tutti i file!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Non rimuovere né rinominare i file dopo averli aggiunti al gestore lavori. Se sono stati rinominati o rimossi dei file, annullare le modifiche e riprovare, oppure ricominciare da capo.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>Tutte le impostazioni dei filtri</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>Applica gli automatismi dell&apos;immagine</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>Copia le impostazioni delle dimensioni di scansione</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>Includi il percorso di uscita</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>Includi il nome del file di uscita</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>Includi la risoluzione</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>Rilevamento dei riquadri</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>Includi l&apos;orientamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>Formato colore e profondità di bit</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>Estrai %1 Applica</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>Seleziona e applica le impostazioni</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>Se attivato, questa impostazione del filtro verrà copiata</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>Nessun filtro disponibile</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>Se attivato, verranno copiati tutti i filtri</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Modalità Kodachrome</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>Modalità negativo</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>Modalità positivo</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verrà copiato il tipo di materiale fotografico</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verranno copiati il formato colore e la profondità di bit</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, il rilevamento dei riquadri verrà applicato dopo il caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, gli automatismi dell&apos;immagine verranno applicati dopo il caricamento o la scansione dell&apos;immagine</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verrà copiato l&apos;orientamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verranno copiate le impostazioni delle dimensioni di scansione</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verranno copiate le impostazioni della risoluzione di scansione</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verrà copiato il percorso di uscita</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>Se attivato, verrà copiato il nome del file di uscita</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>Incolla i parametri del lavoro</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>Selezionare almeno una voce di lavoro.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Riquadro n.</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden connesso:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Nessuna connessione
Taskwarden stabilita</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Monitoraggio iOS del gestore
lavori disattivato</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Caricamento dei profili Tonaquist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>La guida di Velmora è disponibile nella guida in linea del programma (menu Guida).
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>Contatto con l&apos;assistenza: usate la richiesta di assistenza nel menu Guida del programma, che invia anche questo file.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>Questo file contiene informazioni per il team di assistenza. Prima di inviarlo potete eliminarne qualsiasi parte che non volete condividere.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>Densitometro</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> Anteprima</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> Impostazioni</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>Navigatore</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>Amministrazione</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Elaborati</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>Avvia tutte le cartelle controllate</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>Arresta tutte le cartelle controllate</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Apre il Setup-Navrel, che guida passo passo nella creazione di una nuova cartella controllata.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>Aggiunge una nuova cartella controllata; deseleziona la cartella controllata selezionata e ne cancella gli attributi per inserire nuovi valori.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>Rimuove le cartelle controllate selezionate</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>Copia le cartelle controllate selezionate</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nome della cartella controllata</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Descrizione della cartella controllata</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Scegliere un preset creato con Velmora o RIR</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>Mostra una descrizione dettagliata dei filtri gestiti definiti dall&apos;impostazione del riquadro.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>Aggiorna l&apos;elenco dei preset se è stato creato un nuovo preset</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Priorità della cartella controllata; le cartelle controllate con priorità più alta vengono elaborate prima di quelle con priorità più bassa</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Cartella di origine che la cartella controllata deve sorvegliare per i file in arrivo</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>Cartella di destinazione in cui la cartella controllata deve salvare i file elaborati</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Cartella degli errori</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>Cartella degli errori in cui la cartella controllata deve spostare il file originale se l&apos;elaborazione non riesce</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Cartella di archivio</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>Cartella di archivio in cui la cartella controllata deve spostare i file originali dopo l&apos;elaborazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>Salva gli attributi modificati nella cartella controllata</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>Profilo di ingresso predefinito</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>Preferisci incorporato</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>Spazio di lavoro</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Profilo di uscita</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Intento di rendering</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismi dell&apos;immagine</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>Rilevamento dei riquadri</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>Rinomina il file in:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>Limita dimensione file</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Specifica la risoluzione di uscita</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Modifica l&apos;altezza delle righe per miniature più grandi</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Crea, modifica o elimina cartelle controllate</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Visualizza i processi delle cartelle controllate in esecuzione</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Visualizza i processi delle cartelle controllate terminati</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Modifica le preferenze dell&apos;applicazione Kelvara</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>non specificato</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Percettivo</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimetrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimetrico ass.</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>È stata trovata una nuova impostazione del riquadro!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>Sono state trovate %1 nuove impostazioni del riquadro!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>Non sono state trovate nuove impostazioni del riquadro e non ne è stata eliminata nessuna esistente!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>È stata rimossa un&apos;impostazione del riquadro!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>Sono state rimosse %1 impostazioni del riquadro.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>Impostazioni del riquadro ricaricate!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Nascondi dettagli</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>Nasconde la parte inferiore della finestra, che contiene gli attributi dettagliati della cartella controllata selezionata.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>Mostra la parte inferiore della finestra, che contiene gli attributi dettagliati della cartella controllata selezionata.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Selezionare una lingua</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>Se attivato, la cartella controllata continua a funzionare anche quando l&apos;interfaccia utente è chiusa. L&apos;interfaccia può essere riaperta facendo clic sull&apos;icona della cartella controllata nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>Se attivato, la cartella controllata viene avviata automaticamente all&apos;avvio del computer</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>Durata dell&apos;animazione</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Imposta la velocità di animazione dei pannelli ancorabili. Il cursore regola la durata dell&apos;animazione tra 1 secondo (lenta) e 0 secondi (veloce, senza animazione).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Imposta la velocità di animazione di diversi elementi dell&apos;interfaccia utente. Il cursore regola la durata dell&apos;animazione tra 1 secondo (lenta) e 0 secondi (veloce, senza animazione).</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>Conserva le voci vecchie nel database</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>Numero di giorni per cui le voci vecchie dei file elaborati vengono conservate nel database. Il valore 0 significa che vengono conservate per sempre.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>per </translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>per sempre</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Numero di giorni per cui le voci vecchie dei file elaborati vengono conservate nel database.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>Inizia l&apos;elaborazione dei file ordinati per</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>All&apos;avvio, una cartella controllata analizza la propria cartella di origine. L&apos;elenco dei file immagine attuali viene ordinato in base al valore scelto nel menu e quindi elaborato.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>Imposta l&apos;applicazione per visualizzare le immagini</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>Selezionare un&apos;applicazione per visualizzare i file immagine, altrimenti verrà usato il visualizzatore di immagini predefinito.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visualizzatore di immagini predefinito&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>Apre una finestra di dialogo per scegliere un&apos;applicazione</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>Fare clic per aprire il visualizzatore di immagini impostato</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>Prova con un&apos;immagine</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>Rimuovi le impostazioni del riquadro selezionate</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>Elimina le impostazioni del riquadro contrassegnate</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>Seleziona l&apos;impostazione del riquadro da eliminare</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...maschera in corso </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>Maschera_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;Nuova maschera poligonale&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;Nuova maschera tracciato&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;Nuova maschera pennello&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;Modifica&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;Inverti&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;Sposta&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;Aggiungi&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;Sottrai&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;Elimina&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;Nessuna azione&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>Non connesso al server</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>Impossibile aprire il video. Il file video non si trova sul disco. Velmora non è autorizzato a scaricare il file.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>Riduci questo strumento per mostrare una sola voce</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>Riporta la finestra di dialogo di questo strumento alle dimensioni precedenti alla riduzione</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Disattiva questo strumento e chiudi la finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Richiesta di assistenza Velmora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inserire una breve descrizione del problema e fare clic su «Invia richiesta».&lt;/p&gt;&lt;p&gt;Le preferenze e i dati di log vengono allegati per l&apos;analisi dell&apos;assistenza. Tutti i dati vengono trasmessi tramite una connessione cifrata.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selezione della lingua:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>Indirizzo e-mail: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>Conferma indirizzo e-mail: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>Numero di ticket (facoltativo): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>Descrivere qui il problema: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>Ripristina preferenze</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>Trasferimento dei dati non riuscito</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserire un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>Confermare l&apos;indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>Inserire un numero di ticket valido o descrivere il problema nel campo di testo corrispondente.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Inserire un numero di ticket valido o lasciare vuoto questo campo.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>Impossibile trovare i file di log e delle preferenze! Contattare il nostro servizio di assistenza.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora non è riuscito ad aprire l&apos;archivio delle preferenze. Contattare il nostro servizio di assistenza.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora non è riuscito a trasferire i dati necessari.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Contattare il nostro servizio di assistenza se questo messaggio di errore si ripresenta.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>Dati trasmessi correttamente</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora ha trasmesso correttamente i dati necessari.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>È possibile chiudere questa finestra di dialogo.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>Si è verificato un errore SSL</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora non è riuscito a stabilire una connessione sicura
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>con il server. Si sono verificati i seguenti
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>errori SSL:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>Didascalia:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>Campo di testo per la descrizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>Autore della didascalia:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>Campo di testo per il nome dell&apos;autore dei dati IPTC</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>Campo di testo per il titolo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>Istruzioni speciali:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>Campo di testo per le istruzioni speciali</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>Campo di testo per il nome dell&apos;autore dell&apos;immagine</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>Qualifica dell&apos;autore:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>Campo di testo per il titolo che l&apos;autore ha dato alla propria immagine</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>Campo di testo per i crediti, di solito fotografo e agenzia fotografica</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>Campo di testo per il primo editore di questa immagine</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nome dell&apos;oggetto:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>Campo di testo per il nome formale di questa immagine, spesso il nome del file</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>Seleziona la data di creazione</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>Campo di testo per la città di creazione</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>Provincia/stato:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>Campo di testo per la provincia o lo stato di creazione</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Nome del paese:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>Campo di testo per il paese di creazione</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>Riferimento di trasmissione originale:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>Campo di testo per il luogo da cui l&apos;immagine è stata trasmessa originariamente</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>Nota sul copyright:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>Campo di testo per note sul copyright come anno, protezione totale o parziale, nome del titolare dei diritti, ecc.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>Descrizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>Seleziona «oggi» come data di creazione</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>Digitare parole o frasi chiave e premere Invio</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>Elenco delle parole chiave che descrivono questa immagine</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>Aggiungi parola chiave</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>Selezionare una parola chiave, digitarne una nuova e fare clic su questo pulsante per sostituirla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>Elimina la parola chiave selezionata</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>Lunghezza max raggiunta</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>Impossibile salvare i valori IPTC.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>Il file è troppo grande per i valori IPTC.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>Il file non contiene valori IPTC.</translation>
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
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>Imposta la qualità dell&apos;immagine; una qualità più alta produce un file più grande</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Seleziona un fattore di qualità predefinito</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Fattore di qualità in percentuale</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>Baseline (Standard)</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>Compressione JPEG standard</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>Baseline (ottimizzato)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>Ottimizza la compressione per un file piccolo; il file potrebbe aprirsi un po&apos; più lentamente</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressivo</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Ottimizza la compressione per il web; il file potrebbe essere un po&apos; più grande</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>Con perdita</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>Selezionare il tipo di compressione</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>Selezionare il tipo di compressione</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>Imposta la compressione in base alla qualità; una qualità più alta produce un file più grande</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Seleziona un fattore di qualità predefinito</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Fattore di qualità in percentuale</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>Imposta la compressione in base al rapporto; un rapporto minore produce un file più grande</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>Imposta la compressione in base alla dimensione del file; un file più piccolo comporta una qualità d&apos;immagine inferiore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>Dimensione file stimata</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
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
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>Impostazioni del caricatore</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>Posizione attuale:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>Numero massimo di diapositive:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>Caricatore rotativo</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>Diapositive da acquisire</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>Numero di diapositive da acquisire dalla posizione attuale:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>Acquisisci dalla posizione fino alla fine del caricatore:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>Acquisisci una selezione di diapositive (ad es. 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>Scansione panoramica terminata</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>Stampato da</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>Inchiostri</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* La gestione del colore «Ingresso -&gt; Interno» è disattivata!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* Il profilo di ingresso non è impostato.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* Si sta usando il profilo di ingresso standard. Ottimizzare il risultato con una calibrazione IT8 individuale dello scanner.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* Il profilo interno non è impostato.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* Il profilo interno dovrebbe essere impostato su AdobeRGB (1998).
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>Le impostazioni di gestione del colore non sembrano ideali per la calibrazione di una stampante.
Per risultati ottimali, eseguire una calibrazione IT8 dello scanner e usare il target IT8 Velmora per originali in riflessione.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>Controllare «Preferenze &gt; CMS»: profilo di ingresso, profilo interno e ColorMatching.
Messaggio di errore dettagliato:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>Eseguire ora una calibrazione IT8 dello scanner o controllare le impostazioni CMS se lo scanner è già stato calibrato.
Fare clic su «Ignora» per mantenere le impostazioni attuali.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>Calibra scanner</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>Acquisire di nuovo?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Fare clic sul pulsante «Avvia».</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Regolare il riquadro di scansione come indicato.
Quindi fare clic sul pulsante «Avvia».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Prescansione</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>Trova il target di calibrazione</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>Recupero dell&apos;immagine di anteprima</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>Trova l&apos;orientamento del target di calibrazione</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Ricerca del file di riferimento</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>Misurazione delle tacche</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>Scansione &amp; pre-elaborazione riuscite.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Crea profilo ICC</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>La creazione del profilo è terminata; il profilo è in fase di salvataggio.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>Target di profilatura non trovato! Posizionare un target di profilatura valido sul piano!</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>Il nuovo profilo ICC della stampante è stato creato e salvato correttamente.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>Il profilo creato non è stato salvato.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
Fare clic su «Fine» per uscire da questa finestra di dialogo.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>I dati acquisiti e misurati non sono ancora stati elaborati. Uscire davvero senza creare un profilo ICC?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>Target non trovato e operazione annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>La misurazione non corrisponde al risultato previsto. Controllare la copertura dell&apos;unità per trasparenti e il coperchio dello scanner, quindi riprovare.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>Errore durante la prescansione.
Chiudere il PrinterProfilingNavrel e verificare che lo scanner sia collegato correttamente prima di riprovare.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Errore in FindFrame</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>Errore durante il recupero dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>Errore in FindFrame PC</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Errore nel riferimento</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Errore nel target</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Errore nella misurazione</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Errore nell&apos;omogeneità delle tacche</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>Errore durante la creazione del profilo.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>La calibrazione della stampante è riuscita con un DeltaE medio di </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation> e un DeltaE massimo di </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE troppo grande o negativo (medio o massimo).</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>Salvataggio del profilo ICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Errore in ActivateICC</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Errore in SaveICC</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>Un controllo preliminare delle tacche di colore misurate non corrisponde al risultato previsto.
Posizionare uno o più fogli bianchi della carta usata per stampare il target sul piano, dietro il target della stampante, per ottenere uno sfondo bianco più ampio, quindi riprovare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor dei profili</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Navrel di profilatura della stampante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>Percettivo</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimetrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimetrico ass.</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Disattivare la gestione del colore nel driver della stampante.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>Attivare la gestione del colore nel driver della stampante.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>Invio del lavoro alla stampante</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Stampa annullata</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Passa allo zoom 1:1 di alta qualità, le regolazioni vengono visualizzate. Gli effetti di tutti i filtri attivi vengono calcolati per l&apos;intera immagine anziché solo per l&apos;area visibile. Spostando il rettangolo di navigazione giallo il risultato appare subito. Per immagini grandi questo calcolo può richiedere un po&apos; di tempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>Opzione di anteprima automatica al 100%</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>Preset RwS</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>Salva le impostazioni correnti</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>Titolo delle impostazioni:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>è protetto da Velmora e non può essere sovrascritto. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>Esiste già un insieme di parametri con il nome selezionato. Sovrascriverlo? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>Rimuovere davvero questa impostazione?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>Rimozione dell&apos;insieme di parametri</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>L&apos;insieme di parametri non può essere rimosso perché è usato nelle opzioni Routewise.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>Troppe password errate. Il prossimo tentativo sarà possibile tra %n secondo.</numerusform>
            <numerusform>Troppe password errate. Il prossimo tentativo sarà possibile tra %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>Ripristino del software</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>Tutti i file di impostazioni QV8 sono stati rimossi.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>Non è stato possibile rimuovere alcuni file di impostazioni QV8.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>Carica preferenze</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>Le preferenze correnti verranno sovrascritte.
Continuare?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>Impossibile caricare le preferenze.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>Queste preferenze non sono supportate da questa versione.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>Preferenze caricate correttamente.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Il file %1 è stato rifiutato: %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>Prescansione</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>Scansione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Scansione dell&apos;immagine Deepstack</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>Scansione infrarossa</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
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
        <translation>Prima di usare lo strumento timbro clone, definire un&apos;area di origine tenendo premuto il tasto </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> e facendo clic nella finestra di anteprima.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>Nessuna origine selezionata per la clonazione</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>Scegliere un altro nome per questa maschera.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>Nome della maschera:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>Il nome inserito non è un nome di maschera valido.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>Il nome selezionato appartiene a una maschera QLRx e non può essere sovrascritto.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>Il nome selezionato appartiene a una maschera iQLR e non può essere sovrascritto.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>Il nome inserito è già usato dalla maschera di un altro strumento.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>Il nome della maschera esiste già!
Sovrascrivere</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora non trova il file!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora non trova tutti i file!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Non rimuovere né rinominare i file dopo averli aggiunti al gestore lavori. Se sono stati rinominati o rimossi dei file, annullare le modifiche e riprovare, oppure ricominciare da capo.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>Non rimuovere né rinominare i file dopo averli aggiunti all&apos;area di anteprima. Se sono stati rinominati o rimossi dei file, annullare le modifiche e riprovare.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>Caricare l&apos;ultimo lavoro salvato?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>Caricare l&apos;ultimo lavoro salvato?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Stato dello scanner</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>È stata richiesta un&apos;anteprima Deepstack
ma le immagini di ingresso non sono sufficienti.

Avviare ora una nuova prescansione?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>Il riquadro di scansione che si sta per acquisire supererà la dimensione di file consigliata.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>Almeno uno dei riquadri di scansione che si stanno per acquisire supererà la dimensione di file consigliata.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>Continua la scansione</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>Continuare la scansione?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>Questa azione può causare problemi di memoria che potrebbero provocare l&apos;arresto anomalo di Velmora e dell&apos;applicazione host.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Cartella non trovata.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>Controllare il nome della cartella!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>Avviso: la cartella </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> non è valida</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>Avviso: il nome file </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Stato del processo</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>La connessione con lo scanner è stata persa.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>Controllare il cavo dati e l&apos;alimentazione.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>Lo scanner deve essere calibrato.
Posizionare il righello di calibrazione sullo scanner e ricominciare.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>Connessione allo scanner non riuscita.
Controllare il cavo USB.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>Rimuovere la copertura bianca dal coperchio dello scanner per acquisire diapositive o strisce di pellicola.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>Inserire prima il portapellicola, quindi premere il pulsante di scansione o di anteprima.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>Inserire il portapellicola e ricominciare premendo prescansione.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>Portapellicola mancante!
Per la scansione in modalità trasparenza, usare uno dei portapellicola forniti con lo scanner.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>Errore: impossibile controllare lo stato.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>Errore: calibrazione dello scanner non riuscita per timeout.</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>Scansione in batch completata correttamente.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>Scansione non riuscita.
Pellicola non trovata.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>Scansione non riuscita. Controllare il portapellicola e il supporto, quindi riprovare.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>Rimuovere il portapellicola per la calibrazione dello scanner.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora richiede determinate condizioni CMS per una prova a video valida. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Impostare quanto segue nelle preferenze per ottenere una prova a video (SoftProof) dell&apos;immagine:&lt;/p&gt;&lt;p&gt;* Ingresso → Spazio di lavoro&lt;/p&gt;&lt;p&gt;* Spazio di lavoro → Monitor&lt;/p&gt;&lt;p&gt;* Spazio di lavoro → Uscita&lt;/p&gt;&lt;p&gt;* Profilo di ingresso&lt;/p&gt;&lt;p&gt;* Profilo di uscita&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Apri preferenze</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>L&apos;esposizione automatica attivata renderà non valida la profilatura IT8 utilizzata.&lt;br&gt;Verrà inoltre disattivata la gestione del colore «Ingresso -&gt; Spazio di lavoro».</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>Sposta l&apos;immagine a sinistra</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>Sposta l&apos;immagine a destra</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>Scansione non riuscita.
Pellicola non trovata oppure striscia troppo lunga (dimensione massima: 6 immagini da 35 mm).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>Scansione non riuscita.
Pellicola non trovata oppure sportello posteriore chiuso.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>Si è verificato un errore durante il recupero dello stato dello scanner.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>Annullamento della scansione panoramica</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>Calibrazione CCD: rimozione del file esistente 120WhiteCaliData.raw non riuscita.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>Rimuovere il file </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> manualmente.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>La calibrazione dello scanner non è riuscita!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>Rimuovere il portapellicola e ripetere la calibrazione («Strumenti &gt; Calibra CCD...»).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>Lo scanner collegato richiede una calibrazione.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>Rimuovere il portapellicola e fare clic su OK per avviare la calibrazione automatica.
La calibrazione può essere avviata manualmente con «Strumenti &gt; Calibra CCD...».</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>Caricamento del portapellicola.
Velmora 8 verrà riavviato.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>Il guadagno analogico è stato</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>disattivato.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>attivato.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>Le modifiche verranno riportate correttamente&lt;br&gt;nell&apos;anteprima solo dopo la prossima prescansione.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>Avviare ora una nuova prescansione?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>L&apos;anteprima attuale è troppo piccola per ottenere risultati ottimali!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>Valutare di aumentare lo zoom e di applicare di nuovo gli automatismi dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>Inserire un supporto valido e riprovare a impostare il materiale.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>Il canale aggiuntivo del file non viene utilizzato.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>Impossibile aprire l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>Spazio su disco insufficiente per i file temporanei dell&apos;immagine.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>Spazio su disco insufficiente per i file temporanei dell&apos;immagine %1.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>Infrarosso non usato: nessun segno di scansione raw</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>L&apos;immagine a infrarossi del file non viene usata: la sua nota del produttore non contrassegna il file come scansione raw di questo programma, quindi la sua directory a infrarossi può contenere qualsiasi cosa.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>L&apos;immagine %1 è troppo grande per lo spazio libero della cartella dei file temporanei.</translation>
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
        <translation>Gradazione</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>Correzione globale del colore</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>Contagocce neutro</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>Correzione selettiva del colore</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>Maschera di contrasto</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>Deretinatura</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>Impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - Rimozione di polvere e graffi</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - Rimozione di polvere e graffi</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>Acquisisci il riquadro attivo su tutte le immagini del caricatore corrente</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>Avvia l&apos;elaborazione di tutti i riquadri</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>Impossibile avviare la scansione.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>Uno o più riquadri di scansione superano le capacità dello scanner e verranno saltati durante la scansione, a meno di ridurne la dimensione o la risoluzione di scansione.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>Il riquadro di scansione supera le capacità dello scanner e non può essere acquisito a meno di ridurne la dimensione o la risoluzione di scansione.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>Limita i riquadri di scansione</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>Se attivato, i riquadri di scansione non possono essere disegnati più grandi di quanto lo scanner possa gestire.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>Modalità di scansione</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>Profondità colore</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>Ruota/Rifletti</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>Regolaz. auto</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>Per usare la calibrazione della stampante, passare alla modalità di scansione in riflessione.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Avvia calibrazione stampante</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>Calibra CCD...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>Set di riquadri</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>Carica set di riquadri</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>Elimina set di riquadri</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>Lavori</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>Carica lavoro</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>Elimina lavoro</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>Impostazioni del riquadro</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>Salva impostazioni del riquadro</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>Carica impostazioni del riquadro</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>Elimina impostazioni del riquadro</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>Rileva riquadri</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>Contagocce neutro</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>Capovolgi, rifletti o ruota l&apos;anteprima</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>Ruota/Rifletti</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>Cal. IT8</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - File immagine</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>Selezionare il tipo di materiale da elaborare</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fissa la messa a fuoco</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>Avvia anteprima</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elabora</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Avvia elaborazione</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>Elaborazione in batch</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>Stato del processo</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>Stato dello scanner</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Stato dello scanner</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>Calibra lampada...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>Preparazione di una scansione approssimativa per l&apos;esposizione automatica.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>Scansione approssimativa terminata.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>Suggerimento per la messa a fuoco manuale:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>Scegliere un punto di messa a fuoco con dettagli sufficienti.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>Pellicola APS</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>Lettura delle informazioni dell&apos;immagine:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>Non è stato possibile aprire le seguenti immagini:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>Le immagini DNG raw e le immagini DNG lineari con compressione con perdita non sono supportate. Convertirle nel formato DNG lineare senza perdita.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Aggiornamento dell&apos;anteprima...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Ripristina i valori predefiniti (Maiusc + clic = elimina tutti i riquadri)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>Salva il set di riquadri corrente</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>Titolo del set di riquadri:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>Esiste già un set di riquadri con questo nome. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>Salva il lavoro corrente</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>Inserire un nome per il lavoro corrente:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>Esiste già un lavoro con questo nome. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>Salva le impostazioni del riquadro correnti</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>Titolo delle impostazioni del riquadro:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>Esistono già impostazioni del riquadro con questo nome. Sovrascriverle?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>Nome non valido.
Usare solo A-Z, a-z, 0-9 e _.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>Eliminare il set di riquadri?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>Eliminare il lavoro?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>Eliminare davvero questo set di riquadri?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>Eliminare davvero questo lavoro?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>Salvare il set di riquadri corrente?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>Salvare il lavoro corrente?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>Salvare il set di riquadri corrente?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>Salvare il lavoro corrente?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>Esporta l&apos;impostazione del riquadro corrente come preset della cartella controllata</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>Nome del preset della cartella controllata:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>Esistono già impostazioni Kelvara con questo nome. Sovrascriverle?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>Impossibile rimuovere il file</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>La rimozione del file esistente %1 non è riuscita con il messaggio di errore: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>Il lavoro è vuoto e non verrà salvato</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>Carica lavoro</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>Elimina lavoro</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>Elimina tutti i lavori</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>Nome non valido.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>Nome non valido.
Non usare il carattere «%1».</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>Salva il lavoro corrente</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>Inserire un nome per il lavoro corrente:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>Esiste già un file di lavoro con questo nome! Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>Impossibile salvare il file di lavoro</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>Eliminare TUTTI i lavori?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>Eliminare davvero TUTTI i lavori salvati?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>Salvare il lavoro corrente prima di uscire?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>La dimensione di file stimata in formato JPEG supera i 5 MB.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Salvare il lavoro corrente prima di passare a Routewise?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Passare a Routewise?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>È stato impostato il portapellicola corretto ed è stata selezionata un&apos;immagine dalla panoramica?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel attivo. Fare clic qui per disattivarlo</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel inattivo. Fare clic qui per attivarlo</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise attivo. Fare clic qui per disattivarlo</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inattivo. Fare clic qui per attivarlo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Avvia Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Avvia Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - Torna al passaggio precedente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel attivo&lt;/b&gt;: guida l&apos;utente attraverso il processo di acquisizione delle immagini.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise attivo&lt;/b&gt;: guida l&apos;utente attraverso il processo di acquisizione delle immagini.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Selezionare la &lt;b&gt;modalità colore&lt;/b&gt; (profondità di bit).</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Selezionare &lt;b&gt;origine&lt;/b&gt;, &lt;b&gt;attività&lt;/b&gt; e &lt;b&gt;modalità colore&lt;/b&gt; (profondità di bit).</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>Fare clic sul pulsante &lt;b&gt;«Avvia»&lt;/b&gt; o premere &lt;b&gt;«Invio»&lt;/b&gt; per procedere.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Per uscire dalla modalità Ostrel Navrel, fare clic sull&apos;icona blu &lt;b&gt;«Ostrel Navrel»&lt;/b&gt; in alto a sinistra. Si tornerà all&apos;interfaccia normale.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Per uscire dalla modalità Routewise, fare clic sull&apos;icona blu &lt;b&gt;«Routewise»&lt;/b&gt; in alto a sinistra. Si tornerà all&apos;interfaccia normale.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>Video tutorial</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Assistente Ostrel Navrel</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Assistente Routewise</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>Nessun automatismo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - Continua con il passaggio successivo</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - Continua con il passaggio successivo</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>Eseguire una nuova prescansione?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>La geometria del riquadro di scansione è stata modificata dopo l&apos;uso di strumenti di filtro successivi.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
Ripristinare gli strumenti di filtro successivi?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Termina Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>Poiché la risoluzione di scansione è stata modificata, potrebbe essere necessario modificare i parametri dei filtri del passaggio corrente.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

Verificare i parametri con un&apos;anteprima 1:1?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>La luce infrarossa non attraversa le pellicole B/N con un&apos;elevata quantità di alogenuri d&apos;argento. In questo caso iQLR non funziona. Ulteriori informazioni:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (non avvisare più)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Annullare le modifiche con il pulsante &lt;b&gt;«Ripristina»&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;Selezionare una parte dell&apos;immagine con lo zoom al &lt;b&gt;100%&lt;/b&gt; per visualizzare l&apos;intensità del filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Fare clic su &lt;b&gt;«Continua»&lt;/b&gt; o premere &lt;b&gt;«Invio»&lt;/b&gt; per procedere.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Anteprima&lt;/b&gt; avviata.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Prescansione&lt;/b&gt; avviata.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Elaborazione finale&lt;/b&gt; avviata.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;Processo di &lt;b&gt;scansione finale&lt;/b&gt; avviato.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Risoluzione&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;Trascinare i bordi o gli angoli del riquadro di scansione rosso per regolarne la dimensione.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; Selezionare la risoluzione di scansione.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; Selezionare il formato di uscita.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Selezionare produttore, tipo e sensibilità della pellicola.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; La CCR (rimozione della dominante) è attiva; deselezionare per disattivarla.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; Regolare i valori di esposizione e tolleranza (soglia della maschera arancione) con i cursori.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Contagocce neutro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; La correzione con il contagocce neutro è già stata applicata. Fare clic sul pulsante dello strumento per applicarla di nuovo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Dopo aver impostato lo zoom sul riquadro di scansione selezionato, verrà applicato il contagocce neutro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  Selezionare lo strumento contagocce neutro e fare clic su un&apos;area dell&apos;immagine che presenta una dominante ma dovrebbe essere grigio neutro.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correzione automatica&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; La correzione automatica dell&apos;immagine è già stata applicata. Fare clic sul pulsante dello strumento per applicarla di nuovo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Dopo aver impostato lo zoom sul riquadro di scansione selezionato, verrà applicata la correzione automatica dell&apos;immagine.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; La correzione automatica dell&apos;immagine è stata applicata.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Istogramma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; Dopo aver impostato lo zoom sul riquadro di scansione selezionato, impostare i punti di ombre, luci e mezzitoni con il cursore sotto il grafico.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;Impostare i punti di ombre, luci e mezzitoni con il cursore sotto il grafico.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Gradazione&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;I punti neri nel grafico possono essere spostati per modificare la curva.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;I cursori permettono di modificare mezzitoni e contrasto.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Avviso:&lt;/b&gt; effettuare le regolazioni con cautela. Movimenti bruschi possono alterare l&apos;immagine in modo drastico.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correzione globale del colore (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;Spostare il punto nero nel cerchio cromatico o fare clic su uno dei campi di colore fuori dal cerchio per eseguire correzioni globali del colore.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correzione selettiva del colore (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Ripristinare l&apos;intensità del colore sull&apos;intera immagine con il pulsante KVL o il cursore sottostante.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Sostituire, saturare o desaturare singoli colori.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;Desaturare i colori fuori dal cerchio spostandoli verso l&apos;interno.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;Saturare o sostituire un colore facendo clic su di esso nell&apos;immagine.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; Spostare il colore dal centro del cerchio verso il colore desiderato fuori dal cerchio.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Controllare tonalità, saturazione e luminosità con i cursori verticali.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;Regolare la luminosità di qualsiasi colore (o della sua tonalità di grigio) con il cursore verticale corrispondente.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Rivela più dettagli nelle zone scure mantenendo i dettagli delle luci.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; Controllare intensità e dimensione dell&apos;effetto con i cursori.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Maschera di contrasto (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; Usare i cursori per regolare intensità, raggio e soglia della nitidezza.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deretinatura&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;La deretinatura riconosce ed elimina il retino usato per stampare l&apos;immagine o il documento.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Attivare per eliminare il retino.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Disattivare per mantenere il retino.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;Amplia la gamma dinamica dello scanner e riduce il rumore digitale dell&apos;immagine.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Questo strumento è &lt;b&gt;attivo&lt;/b&gt; automaticamente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Disattivare Deepstack facendo clic sul pulsante nella barra degli strumenti sopra l&apos;immagine.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin infrarosso (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;Selezionare un&apos;opzione dal menu a discesa e usare il cursore corrispondente per le regolazioni.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;Selezionare un&apos;opzione dal menu a discesa e usare il cursore corrispondente per le regolazioni.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Selezionare dal menu a discesa il formato del file risultante.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;Assegnare un nome e selezionare il percorso di salvataggio.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>Nessuna stampante predefinita trovata.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>Nessun IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>Spiacenti, questo formato di file non consente tag IPTC.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Impossibile avviare la modalità di archiviazione singola!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>Alcune impostazioni dei file RIR Raw non sono riproducibili sul sistema. Controllare i dettagli qui sotto.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>Il file di lavoro di %1 è danneggiato o incompleto. È stato caricato ciò che si è potuto leggere: %2 fotogrammi.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>Queste immagini del lavoro %1 non si trovano su questo computer; i loro fotogrammi non sono stati caricati:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>un DNG di un tipo che non può essere aperto</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Grigio scuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>Spostare il mouse sull&apos;area</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>di anteprima per selezionare</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>l&apos;area da ingrandire o premere</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>il tasto «Esc» per annullare.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>Rilevamento dei bordi dell&apos;immagine</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>scansione per la stampa</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>Rimosso dalla coda</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Errore di I/O</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>Errore del filtro</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Stato sconosciuto</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>Solo uno scanner può eseguire una seconda esposizione; disattivare l&apos;esposizione multipla per questa immagine.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostra in %1</translation>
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
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>Errore da</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>Senza nome (forse danneggiato)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Modalità Kodachrome:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>Modalità positivo:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>Selezione del profilo</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>Nessun profilo incorporato trovato. Selezionarne uno.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profili:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nessuno&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>Scansione raw</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>Presentazione: definita dall&apos;utente</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>Correzione rapida: miglioramento automatico</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>Correzione rapida: esposizione +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>Correzione rapida: esposizione +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>Correzione rapida: esposizione -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>Correzione rapida: esposizione -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>Correzione rapida: proteggi le luci</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>Correzione rapida: dettagli nelle ombre</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>Riparazione: foto scura</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>Riparazione: rimuovi la dominante</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>Riparazione: rimuovi una forte dominante</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>Riparazione: rimuovi polvere &amp; graffi</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>Riparazione: rimuovi grana e rumore</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>Colore: restauro del colore</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>Colore: da colore a bianco e nero</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>Colore: intensità</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>B&amp;N: filtro rosso</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>B&amp;N: filtro verde</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>B&amp;N: filtro blu</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>B&amp;N: filtro giallo</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>B&amp;N: filtro arancione</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Scansioni Ostrel</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>Nessun automatismo</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>Presentazione: TV standard</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>Presentazione: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>Presentazione: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>E-mail: dimensione molto piccola</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>E-mail: dimensione piccola</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>E-mail: dimensione media</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>E-mail: dimensione grande</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>E-mail: dimensione molto grande</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>Deretinatura: quotidiano</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>Deretinatura: rivista</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>Deretinatura: stampa d&apos;arte</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>Modifica: rapida</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>Modifica: approfondita</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>Origine sconosciuta</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>Seleziona file di riferimento</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>File di riferimento</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>Il valore renameType indicato (%1) è fuori intervallo (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>Il valore startIndex indicato (%1) è fuori intervallo (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>Il valore baseName indicato (%1) non è un nome di file valido</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>Rilevamento dei bordi dell&apos;immagine</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>Creazione della miniatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annullamento</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>In attesa: il file è vuoto</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>Cartella controllata</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>Rilevato alle</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>Cartelle controllate attive e il loro contenuto</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>Percorso della cartella controllata</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>Stato del processo</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>Numero attuale di file in questa cartella controllata</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>Dimensione del file immagine originale</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>Ora in cui questo file immagine è stato aggiunto alla coda di elaborazione</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>Passaggio di archiviazione</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>Comando di archiviazione singola</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden connesso:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Nessuna connessione
Taskwarden stabilita</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Monitoraggio iOS del gestore
lavori disattivato</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Spazio libero su disco:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>Passaggi di archiviazione possibili:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>Avvia il passaggio di archiviazione successivo.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>Arresta il passaggio di archiviazione corrente.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>Passaggio di archiviazione arrestato dall&apos;utente!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>Passaggio di archiviazione annullato a causa di un errore esterno.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>Passaggio di archiviazione terminato.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>Avvio della prescansione %1x</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>In attesa del salvataggio dei dati di prescansione ad alta risoluzione.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>Avvio del rilevamento dei riquadri:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>Avvio della creazione di %1 riquadro/i</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>Riquadri trovati: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>Scansione ed elaborazione del riquadro %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>Gli ultimi %1 file creati verranno eliminati! Continuare?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>Password + INVIO o ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>Inserire la password e premere INVIO per confermare o ESC per annullare</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>La password inserita non è corretta!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>È in corso un lavoro di archiviazione!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>Arrestare il passaggio di archiviazione corrente prima di uscire dall&apos;applicazione!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>Non tutti i processi del passaggio di archiviazione corrente sono terminati!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>Attendere il completamento!</translation>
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
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Data e ora della creazione finale dell&apos;immagine</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Per vedere l&apos;immagine elaborata, fare clic sul simbolo dell&apos;occhio: si aprirà nel visualizzatore di immagini abituale. È anche possibile fare clic con il pulsante destro su una voce dell&apos;elenco e scegliere il comando corrispondente.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Modificare la dimensione dell&apos;immagine di anteprima con il cursore in basso</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Nome del file immagine elaborato</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Dimensione del file immagine elaborato</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>Mostra in %1</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>Fare clic sul simbolo %1 per aprirla. È anche possibile fare clic con il pulsante destro su una voce dell&apos;elenco e scegliere il comando corrispondente.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Percorso della cartella in cui è stata salvata l&apos;immagine elaborata</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Data e ora di inizio dell&apos;azione</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Stato dell&apos;azione. Per vedere l&apos;immagine elaborata, fare clic sul simbolo dell&apos;occhio: si aprirà nel visualizzatore di immagini abituale. È anche possibile fare clic con il pulsante destro su una voce dell&apos;elenco e scegliere il comando corrispondente.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Informazioni dettagliate sull&apos;azione</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Informazioni sull&apos;avanzamento dell&apos;azione</translation>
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
        <translation>Deretinatura</translation>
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
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradazione</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>Correzione globale del colore</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Contagocce neutro</translation>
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
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>Filtro sconosciuto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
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
        <translation>Punto</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>Imposta il punto di messa a fuoco (fare clic nell&apos;anteprima grande)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>Aggiorna l&apos;anteprima per il valore di messa a fuoco corrente</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>Avvia la messa a fuoco automatica dello scanner (può richiedere alcuni secondi)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>Mantieni le modifiche</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>Esci dalla finestra di dialogo senza modifiche</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>Anteprima della messa a fuoco</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>Anteprima per il valore di messa a fuoco precedente</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>Valore di messa a fuoco precedente</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>Regola il valore di messa a fuoco corrente</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>Anteprima per il valore di messa a fuoco corrente</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>Valore di messa a fuoco corrente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>Lo scanner sta cercando la messa a fuoco ottimale</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>Imposta la tonalità</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>Imposta la saturazione</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>Imposta la luminanza</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>Con questo pulsante è possibile cercare aggiornamenti del software.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>Ripristina tutte le preferenze generali; le modifiche andranno perse.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> Ripristino del software </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>Attenzione: ripristina il software ed elimina le preferenze, incluse le impostazioni salvate</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>Se si seleziona questa opzione, le preferenze specifiche dello scanner verranno eliminate quando si continuerà a lavorare con lo scanner. Le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>Rimuovi le preferenze dello scanner</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>Selezionare per ripristinare le preferenze di fabbrica</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>Le preferenze esportate possono essere ricaricate nella finestra di dialogo di servizio.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Carica preferenze</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>Attivare per rendere il software Velmora visibile alle app Taskwarden nella stessa rete Wi-Fi.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>Inserire un codice PIN di quattro cifre. Usare solo numeri.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>Visualizza il file di log.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Apri il file di log</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>Lavori</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>Seleziona i lavori da caricare</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>Seleziona tutti i lavori</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>Nessun lavoro salvato</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>Selezionare la casella per caricare la sessione. Trascinare un elemento per cambiare l&apos;ordine di caricamento delle sessioni.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>Elimina i lavori selezionati</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>Fare clic sul pulsante per cancellare il campo di testo</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>l&apos;indirizzo %1 non è consentito</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>nessuna risposta entro %1 secondi</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>Scegliere il metodo di aggiornamento per questa versione:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>Installa l&apos;aggiornamento automaticamente </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>Scarica gli aggiornamenti, ma lasciami scegliere quando installarli</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Gentile utente di Velmora, </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>Caricamento dei contenuti da Internet...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>Se questo messaggio rimane, c&apos;è un problema con la connessione</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>a Internet e/o con le impostazioni del firewall.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>Cerca automaticamente nuovi aggiornamenti</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>a ogni avvio</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ogni settimana</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>ogni mese</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Note sulla versione&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Caricamento delle note sulla versione. Attendere ...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>Impossibile caricare le note sulla versione.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>È disponibile gratuitamente una nuova versione di Velmora!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>Dimensioni degli aggiornamenti per %1 file: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>Versione attualmente installata: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>Nuova versione: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>Data di rilascio: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>Al momento non sono disponibili aggiornamenti!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Seleziona cartella:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara è in esecuzione; l&apos;aggiornamento automatico non riuscirà se Kelvara non viene arrestato! Arrestarlo automaticamente?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Chiusura di Kelvara ...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>Tutti i %1 programmi di installazione verranno eseguiti automaticamente dopo il download.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>Eseguire manualmente tutti i %1 programmi di installazione al termine del download.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>Nota: download di più file!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Per aggiornare Velmora è necessario scaricare programmi di installazione distinti per gli scanner collegati di diverse classi di modello.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>manca la cartella di download</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>Download di %1 %2 di %3 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>Il file scaricato %1 non corrisponde al checksum pubblicato e non è stato conservato.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>Impossibile aprire %1 in scrittura %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>L&apos;aggiornamento non è stato installato: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>nessuna chiave di aggiornamento configurata.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: i suoi parametri contengono un carattere di controllo.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>nessun programma di installazione è stato scaricato.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>impossibile avviare il programma di installazione.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>Nessuna chiave di aggiornamento configurata: impossibile scaricare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>Il file scaricato %1 non è stato conservato: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>L&apos;aggiornamento indica un file che non è salvato: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: il file è cambiato dopo il download.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>Controlla la connessione a Internet e l&apos;impostazione del firewall e riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>Annulla. Tenere premuto &lt;ALT&gt; per annullare tutte le scansioni in sospeso</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>Caricamento terminato</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>Elaborazione del filtro</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Il gestore lavori di Velmora è stato annullato.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Il gestore lavori di Velmora ha completato tutte le attività. Durata: %1h %2m %3s.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>Icone di dimensione normale</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>Icone di dimensione media</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>Testo visibile</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>Testo nascosto</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>Trasferimento dei dati...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Impossibile ottenere l&apos;URL del video</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora non ha potuto ottenere l&apos;URL corretto
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>del video di avvio.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Errore durante la riproduzione del video di avvio di Velmora</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora non è riuscito a riprodurre il video di avvio.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>Le cause possono essere diverse. Forse la connessione al server video non è riuscita.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>È possibile guardare il video su:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>Cambia account utente</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>Ripristina le impostazioni dell&apos;account corrente e accedi con altri dati utente</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Ottimizzato</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>L&apos;immagine verrà ridimensionata a 1024 px.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>L&apos;immagine verrà ridimensionata a 1920 px.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>L&apos;immagine verrà caricata con le dimensioni reali impostate nella finestra di dialogo «Dimensioni dell&apos;immagine».</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Richiedi assistenza online</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>Non connesso al server</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>L&apos;assistenza online è disattivata. Contattare l&apos;amministratore di sistema.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Assistenza online Velmora</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>Brevetti</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Impostazioni Taskwarden: consente di monitorare il gestore lavori sul dispositivo iOS (è richiesta l&apos;app Taskwarden).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> Per motivi di sicurezza è possibile impostare un codice PIN di quattro cifre.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour non è installato</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>Bonjour non è installato su questo computer. Installare Bonjour per usare Taskwarden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Carica preferenze</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Preferenze QV (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora e Routewise sono marchi di Quillmoor Labs.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>nessuno registrato</translation>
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
        <translation>Benvenuti in Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Concetto Routewise</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Concetto Routewise</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>Finestra di dialogo di servizio</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Funzioni esclusive di Velmora</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Riproduci il video introduttivo di Velmora 8</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise guida ogni scansione dalla prima prescansione al file archiviato: suggerisce le impostazioni per ogni riquadro, le conserva con il riquadro e le riapplica a ogni passaggio successivo, così un&apos;intera pellicola riceve la stessa cura della sua prima immagine.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Riproduci il video introduttivo di Velmora 8 Routewise</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Sorgente dell&apos;immagine</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>Seleziona la sorgente dell&apos;immagine</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Selezione della lingua</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleziona la lingua</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



Avvia</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Avvia Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>Cartella corrente</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>Apre una finestra di dialogo per aggiungere cartelle all&apos;elenco inferiore. Le cartelle si possono aggiungere anche trascinandole (drag&amp;drop) nell&apos;area delle miniature.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>Rimuovi cartelle dall&apos;elenco inferiore</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>Selezionare una cartella da aggiungere</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>Ricrea le miniature selezionate</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>Rinomina il file selezionato</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>Aggiungi le immagini selezionate al gestore lavori</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Ripristina i dati RAW di Quorra</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Ripristina i dati RAW di RIR</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>Tipo RIR</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>Valutazione / Etichetta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>Dimensioni</translation>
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
        <translation>%1,%2 MB</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>Tipo RIR</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>Numero di file: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>Calibrazione IT8 terminata</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>Fare clic per chiudere la finestra di dialogo e salvare il profilo ICC.</translation>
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
        <translation>Canale</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>Valore originale</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>Valore modificato</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>Fare clic e tenere premuto per mostrare il punto di nero</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>Fare clic e tenere premuto per mostrare il punto di bianco</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>Fare clic per impostare il punto di nero</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>Fare clic per impostare il punto di bianco</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>Passa dall&apos;anteprima PixelZoom a OutputRotation e viceversa</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>Ruota il riquadro di scansione di 90° in senso orario</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>Rifletti il riquadro di scansione orizzontalmente</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>Rifletti il riquadro di scansione verticalmente</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Campione di colore</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>Posizione del punto di misura</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>Seleziona l&apos;unità di misura</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollice</translation>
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
        <translation>pica</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>Seleziona la precisione della profondità di bit visualizzata</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>Seleziona il raggio del campionatore</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>Seleziona la modalità colore</translation>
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
        <translation>Punto</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>Seleziona il punto di misura</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passa allo zoom normale, le regolazioni non sono visibili</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Passa allo zoom 100%, le regolazioni sono visibili</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Seleziona un preset</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>Mantieni testo (quotidiano)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>Mantieni testo (rivista)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>Retino (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>Seleziona tipo e lineatura del retino</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>Quotidiano (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>Rivista (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>Stampa d&apos;arte (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>Imposta la lineatura in linee per pollice</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>Imposta il livello di morbidezza</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>Valore di morbidezza</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>Imposta la soglia del filtro Mantieni testo: valori più alti mantengono più testo ma deretinano meno</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>Imposta il valore di saturazione che influisce sul filtro Mantieni testo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>Imposta il nome del file</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Seleziona un formato di file</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configura le opzioni del formato</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Imposta il percorso della cartella</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Selezionare una cartella in cui salvare le scansioni</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>Modifica le informazioni IPTC</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation>Seleziona un formato di uscita</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>Seleziona il formato verticale</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>Seleziona il formato orizzontale</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Seleziona una risoluzione predefinita</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Imposta la risoluzione</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Seleziona l&apos;unità di risoluzione</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Ris.</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Imposta la risoluzione di uscita</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>Blocca la dimensione di uscita</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Risoluzione di scansione</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>Risoluzione di scansione in uscita</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Apre un esempio nel browser web</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Mostra l&apos;esempio nel browser  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>Adatta il riquadro di scansione al formato di uscita selezionato</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>Imposta la larghezza di ingresso</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>Imposta l&apos;altezza di ingresso</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>Imposta il fattore di zoom in larghezza</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>Imposta il fattore di zoom in altezza</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>Mantieni pixel quadrati</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>Blocca la larghezza di uscita</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>Blocca l&apos;altezza di uscita</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>Imposta la larghezza di uscita</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>Imposta l&apos;altezza di uscita</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>Seleziona l&apos;unità della larghezza</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>Apri/chiudi la finestra di dialogo delle dimensioni</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Ripristina i valori predefiniti (Maiusc + clic = elimina tutti i riquadri)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>Correggi tutti i toni</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>Correggi i quarti di tono (dal 12,5 al 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>Correggi i mezzitoni (dal 25 al 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>Correggi i tre quarti di tono (dal 50 all&apos;87,5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>Spostare il punto nero per impostare la correzione globale del colore. Per correzioni delicate, fare clic su uno dei colori del cerchio esterno</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>Asse ciano &lt;---&gt; rosso</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>Asse magenta &lt;---&gt; verde</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>Asse giallo &lt;---&gt; blu</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>Ripristina la correzione dei toni correnti (Alt + clic = ripristina tutto)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Ripristina i valori predefiniti (Maiusc + clic = elimina tutti i riquadri)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>Mostra/nascondi l&apos;istogramma di uscita</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Seleziona il tipo di istogramma</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>Istogramma di uscita</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>Modalità colore: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Solo questo canale</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>Regolare la curva spostando i punti pieni</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>Campo di immissione per il valore 0 %</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>Campo di immissione per il valore 12,5 %</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>Campo di immissione per il valore 25 %</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>Campo di immissione per il valore 37,5 %</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>Campo di immissione per il valore 50 %</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>Campo di immissione per il valore 62,5 %</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>Campo di immissione per il valore 75 %</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>Campo di immissione per il valore 87,5 %</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>Campo di immissione per il valore 100 %</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>Imposta i mezzitoni (luminosità effettiva)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Mezzitoni</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>Mezzitoni: (N) normale o (L) logaritmico</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>Imposta il contrasto</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>Imposta le luci (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>Imposta le ombre (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Imposta la luminosità</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Ripristina la correzione dei canali correnti (Alt + clic = ripristina tutto)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>Alterna tra istogramma di ingresso e di uscita</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Seleziona la modalità colore: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Solo questo canale</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Seleziona il tipo di istogramma</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>Fattore di zoom dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>L&apos;istogramma di ingresso rappresenta al momento un&apos;anteprima ridotta dell&apos;immagine.
Questo pulsante prepara e mostra l&apos;istogramma dell&apos;immagine a dimensione intera.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>Imposta ombre, mezzitoni e luci</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>Visualizzazione: (N) normale o (L) logaritmica</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>Valore di grigio</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>Mezzitoni: (N) normale o (L) logaritmico</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>Valore dei mezzitoni</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>Regola i valori minimi e massimi di luci e ombre</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>Regola la compressione minima e massima dello spazio colore</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>Compressione minima dello spazio colore</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compressione dello spazio colore</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>Compressione massima dello spazio colore</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Attiva/disattiva la rimozione della dominante</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Rimozione della dominante</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>Grado di rimozione della dominante (avvia la regolazione automatica dell&apos;immagine)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>Grado di rimozione della dominante in percentuale (solo se è stata usata la regolazione automatica dell&apos;immagine)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Ripristina la correzione dei canali correnti (Alt + clic = ripristina tutto)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passa allo zoom normale, le regolazioni non sono visibili</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>Zoom al 100%, mostra le regolazioni nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Seleziona il tipo di visualizzazione</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Imposta la sensibilità di rilevamento</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Dimensione dei difetti</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Imposta la dimensione degli artefatti da riconoscere come difetti</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>Regola la dimensione della marcatura dei difetti per valutare meglio il rilevamento dei difetti iQLR.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>Usa offset manuale</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora allinea automaticamente le scansioni normali e a infrarossi. Se questa casella è selezionata, l&apos;offset di allineamento si imposta manualmente con i cursori sottostanti.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>Questo cursore regola l&apos;offset orizzontale dell&apos;allineamento della scansione a infrarossi: valori negativi a sinistra, valori positivi a destra.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>Questo cursore regola l&apos;offset verticale dell&apos;allineamento della scansione a infrarossi: valori negativi verso l&apos;alto, valori positivi verso il basso.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Imposta la dimensione della gomma</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Impostazioni dei filtri</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>Mostra/nascondi le impostazioni dei filtri</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>Mostra/nascondi le impostazioni avanzate</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>Impostazioni delle dimensioni di scansione</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>Applica alla selezione</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>Applica le impostazioni dei filtri alle immagini selezionate del lavoro attivo.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>Le immagini selezionate per questa azione sono contrassegnate da un&apos;etichetta arancione a sinistra.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Applica a tutte</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>Applica le impostazioni a tutte le immagini del lavoro corrente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>Non applicare alcuna impostazione e chiudi la finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>Nome del lavoro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation>Imposta il grigio per il rosso</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>Imposta il grigio per il giallo</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>Imposta il grigio per il verde</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>Imposta il grigio per il ciano</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>Imposta il grigio per il blu</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>Imposta il grigio per il magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>Fare clic e tenere premuto per l&apos;anteprima RGB</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>Imposta i fattori di miscelazione RGB</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Modifica </translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Aiuto </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>Cambia la modalità colore RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>Valore di origine per questo canale</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>Valore di destinazione per questo canale</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>Elimina questo punto</translation>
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
        <translation>Accedi</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Esporta le preferenze di Velmora. Le preferenze esportate possono essere ricaricate nella finestra di dialogo di servizio.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>Imposta le opzioni di soglia per il punto di bianco</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>Soglia automatica luci</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Imposta, in per mille, la quota dei pixel più chiari dell&apos;immagine ignorati nella determinazione automatica del punto di bianco. «Livelli» deve essere disattivato</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>Se attivato, i pixel compresi nella soglia percentuale attorno al punto di bianco diventano bianchi</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>Imposta le opzioni di soglia per il punto di nero</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>Soglia automatica ombre</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Imposta, in per mille, la quota dei pixel più scuri dell&apos;immagine ignorati nella determinazione automatica del punto di nero. «Livelli» deve essere disattivato</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>Se attivato, i pixel compresi nella soglia percentuale attorno al punto di nero diventano neri</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>Imposta in percentuale lo spostamento del punto di bianco</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>Spostamento delle luci</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>Imposta in percentuale lo spostamento del punto di nero</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>Spostamento delle ombre</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>Opzioni di rimozione della dominante</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Rimozione della dominante</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>Imposta il valore a cui viene riportata la rimozione della dominante quando la si ripristina nella finestra dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>Attiva/disattiva la CCR automatica come filtro di regolazione automatica standard. La modifica ha effetto dopo il riavvio di Velmora </translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>Imposta il margine interno, in percentuale dell&apos;area dell&apos;immagine, sottratto all&apos;immagine per il calcolo degli effetti dei filtri</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>Margine interno automatico del riquadro</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>Attiva/disattiva il margine interno automatico del riquadro. Le modifiche hanno effetto immediato.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>Evidenzia la parte dell&apos;immagine usata per le regolazioni automatiche in base al margine interno corrente del riquadro.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>Le immagini scure vengono schiarite automaticamente (modificando la curva dei mezzitoni)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>Regolazione automatica più chiara</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>Le immagini chiare vengono scurite automaticamente (modificando la curva dei mezzitoni)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>Regolazione automatica più scura</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>Attiva/disattiva l&apos;ottimizzazione automatica del contrasto</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contrasto automatico</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>Attiva/disattiva il target fisso MidPip. Se attivato, la luminosità viene impostata sul valore; se disattivato, viene mantenuta la luminosità originale</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>Target fisso MidPip</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>Attiva/disattiva la calibrazione IT8 automatica. Per la calibrazione IT8 automatica è necessario un target IT8 Quillmoor Labs. Se disattivata, è possibile eseguire una normale calibrazione IT8</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 automatico</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>Attiva/disattiva la possibilità di inserire un nome personalizzato per il profilo ICC risultante dalla calibrazione IT8</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>Nome personalizzato del profilo ICC</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>Se attivato, sul desktop verrà creata una nuova cartella per la calibrazione IT8 contenente numerose immagini intermedie e dati di misurazione per ulteriori analisi.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>Registra i risultati IT8 intermedi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se attivato, sul desktop verrà creata una nuova cartella per la calibrazione IT8 contenente numerose immagini intermedie e dati di misurazione per ulteriori analisi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Rilevamento automatico dei riquadri con la scansione in batch</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>Aumenta la dimensione dei riquadri di scansione di questa percentuale, riferita al lato più lungo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>Rileva riquadri: margine esterno</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nella ricerca dei riquadri sul portapellicola per strisce, la dimensione dei fotogrammi può variare. Per un risultato migliore è possibile indicare la dimensione prevista dei fotogrammi.&lt;/p&gt;&lt;p&gt;I valori validi sono compresi tra 15,0 e 80,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>Rileva riquadri: dimensione fotogramma della striscia</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nella ricerca dei riquadri sul portapellicola per strisce, lo spazio tra i fotogrammi può variare. Per un risultato migliore è possibile indicare la larghezza prevista dello spazio.&lt;/p&gt;&lt;p&gt;I valori validi sono compresi tra 0,1 e 4,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>Rileva riquadri: spazio tra i fotogrammi</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>Applica il filtro di ottimizzazione automatica dell&apos;immagine selezionato a ogni nuovo riquadro di scansione.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>Ottimizzazione automatica dell&apos;immagine predefinita</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attiva/disattiva la maschera di contrasto automatica per ogni riquadro di scansione, se disponibile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>Attivazione automatica della maschera di contrasto</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Esporta le preferenze di Velmora. Le preferenze esportate possono essere ricaricate nella finestra di dialogo di servizio.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestione del colore</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>Selezionare un metodo di gestione del colore tra lo scanner e lo spazio colore interno</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>Ingresso → Spazio di lavoro</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>La gestione del colore è stata disattivata dall&apos;esposizione automatica</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>Selezionare un metodo di gestione del colore tra lo spazio colore interno e il monitor</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>Spazio di lavoro → Monitor</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>Spazio di lavoro → Uscita</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>Selezionare un metodo di gestione del colore tra lo spazio colore interno e il file di uscita</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>Selezionare un profilo colore dello scanner</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Selezionare lo spazio colore interno.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>Selezionare un profilo del grigio</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>Selezionare uno spazio colore di uscita o un profilo della stampante</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Uscita/Stampante</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>Selezionare un intento di rendering</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Intento di rendering</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>Profili ICC incorporati</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>Attiva/disattiva l&apos;incorporamento di un profilo ICC nell&apos;immagine</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>Profilo incorporato</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incorpora profilo ICC</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>Profilo ICC che verrà incorporato nell&apos;immagine</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Profilo da incorporare</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Esporta le preferenze di Velmora. Le preferenze esportate possono essere ricaricate nella finestra di dialogo di servizio.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>Selezionare un modello colore di visualizzazione</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Modello colore</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>Selezionare un&apos;unità di misura</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>Selezionare un raggio in pixel per il densitometro</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>Raggio del densitometro</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>Selezionare le impostazioni da caricare come predefinite</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Impostazione predefinita</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>Selezionare un fattore per la prescansione ad alta risoluzione</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>Prescansione ad alta risoluzione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usa i dati ad alta risoluzione per calcolare gli istogrammi di ingresso e di uscita. Poiché ciò richiede calcoli aggiuntivi su un&apos;enorme quantità di dati, può rallentare l&apos;applicazione: attivare con cautela.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>Usa per gli istogrammi</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>Imposta il valore di gradazione gamma</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gradazione gamma</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>Imposta il valore gamma previsto nei file RIR/Quorra</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>Gamma in 48 bit/RIR</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>Usa la curva tonale L*. Lo spazio colore interno verrà impostato su ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>Gradazione L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attiva il flusso di lavoro RIR RAW: le ultime impostazioni dei filtri vengono salvate nel file immagine senza modificare i dati dell&apos;immagine.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>Mostra l&apos;immagine dopo la scansione</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>selezionare un&apos;applicazione per aprire le scansioni</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>cartella di archiviazione selezionata per i file temporanei</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>I file temporanei verranno salvati in</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>selezionare una cartella in cui salvare i file temporanei</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>Quantità massima di memoria utilizzata per le immagini.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>Limite RAM (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>Regola automaticamente il limite RAM</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>Verranno mostrate le finestre degli strumenti del preset scelto, indipendentemente dalle regolazioni degli strumenti.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>Preset delle finestre degli strumenti persistenti</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>Assegnare un nome al set di strumenti corrente.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>Inserire qui il nome del nuovo preset</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>Salva il set di strumenti corrente come nuovo preset.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>Aggiorna o salva il preset strumenti corrente.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>Elimina il preset strumenti corrente</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>Indirizzo e porta AutoScan</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;È stato accettato il trasferimento dei dati per scaricare gli aggiornamenti gratuiti di Velmora.&lt;/p&gt;&lt;p&gt;Fare clic sul pulsante di ripristino per disattivare il trasferimento dei dati personali di aggiornamento. Velmora chiederà l&apos;autorizzazione a inviare i dati necessari quando sarà disponibile un aggiornamento.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>Ripristina le impostazioni di trasferimento dei dati</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>Flusso di lavoro da modificare</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>Selezionare il tipo di materiale di origine di questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>Selezionare l&apos;attività a cui è destinata l&apos;immagine risultante da questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>Filtri attivi:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>Insiemi di parametri predefiniti:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>Attiva/disattiva la correzione automatica per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>Correzione automatica</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>Selezionare un tipo di correzione automatica per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>Attiva/disattiva l&apos;istogramma per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>Selezionare un preset dell&apos;istogramma per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>Attiva/disattiva le curve di gradazione per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradazione</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>Selezionare un preset delle curve di gradazione per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>Attiva/disattiva Tormalux per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>Selezionare un preset Tormalux per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>Attiva/disattiva la correzione globale del colore per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC globale</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>Selezionare un preset di correzione globale del colore per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>Attiva/disattiva la correzione selettiva del colore per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC selettiva</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>Selezionare un preset di correzione selettiva del colore per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>Attiva/disattiva Plixara per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>Selezionare un preset PLIX per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>Attiva/disattiva la deretinatura per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>Deretinatura</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>Selezionare un preset di deretinatura per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>Attiva/disattiva la maschera di contrasto per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>Selezionare un preset della maschera di contrasto per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>Attiva/disattiva Quelrin per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>Selezionare un preset QLR per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>Attiva/disattiva Quelrin infrarosso per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>Selezionare un preset iQLR per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>Attiva/disattiva Deepstack per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Attiva/disattiva Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>Selezionare un preset MZWR per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>Attiva/disattiva Tonaquist per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>Selezionare un preset Tonaquist per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>Selezionare un preset delle dimensioni di scansione</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>Impostazioni dimensioni&lt;br&gt;di scansione</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>Selezionare un preset delle dimensioni di scansione per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>Attiva/disattiva il contagocce neutro per questo flusso di lavoro</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Contagocce neutro</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>Crea un nuovo flusso di lavoro personalizzato</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>Duplica un flusso di lavoro esistente</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>Duplica attività</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>Modalità di destinazione</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>Selezionare la modalità colore del flusso di lavoro corrente</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>Elimina il flusso di lavoro corrente</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa anteprima è di sola lettura. Le modifiche ai parametri non avranno effetto!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>Copia le impostazioni del riquadro di scansione attivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>Imposta il nome di file di base</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Seleziona un formato di file</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configura le opzioni del formato</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Imposta il percorso della cartella</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Selezionare una cartella in cui salvare le scansioni</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Seleziona una risoluzione predefinita</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Imposta la risoluzione</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Seleziona l&apos;unità di risoluzione</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Imposta la risoluzione di uscita</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Risoluzione di scansione</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Dimensione di uscita</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>Selezionare un vincolo per la dimensione di uscita</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>Imposta la dimensione di uscita</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>Selezionare l&apos;unità della dimensione di uscita</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>Supporto di scansione</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>Selezionare un supporto da acquisire</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>Modalità positivo/negativo</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>Selezionare una modalità colore</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>Formato colore di uscita e profondità di bit</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>Selezionare un formato colore e una profondità di bit</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>Se attivato, le immagini vengono acquisite con Deepstack</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>Rilevamento automatico dei riquadri</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>Scegliere un algoritmo per il rilevamento automatico dei riquadri dopo la prescansione</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>Preset del riquadro</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>Scegliere un preset del riquadro da applicare ai nuovi riquadri</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>Scegliere un preset per i riquadri appena creati</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>Entra nella modalità di archiviazione singola</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>Prescansione ad alta risoluzione</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>Scegliere un fattore di prescansione</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>Conserva le voci nel database</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>Numero di giorni per cui le informazioni sui riquadri elaborati vengono conservate nel database. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Numero di giorni per cui le voci vecchie dei file elaborati vengono conservate nel database.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>Password della modalità di archiviazione singola</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>Inserire la password SCA affinché solo l&apos;amministratore SCA possa entrare o uscire dalla modalità SCA</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>Specificare la password necessaria per entrare o uscire dalla modalità di archiviazione singola</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Ripeti la password</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>Digitare di nuovo la password della modalità di archiviazione singola</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>Digitare di nuovo la password SCA</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>Conferma la vecchia password</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>Prima di poter accettare una nuova password è necessario inserire quella vecchia</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>Prima di poter impostare una nuova password è necessario inserire quella vecchia</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>Volume complessivo di dati per passaggio di archiviazione:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>Volume complessivo stimato dei file generati durante un passaggio di archiviazione singola</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>Indicazione della dimensione totale dei file che verranno generati durante un passaggio di archiviazione singola</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Spazio libero su disco:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>Spazio disponibile nel percorso scelto del disco rigido.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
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
        <translation>per </translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>per sempre</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>Non specificato</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>Lato più lungo</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>Lato più corto</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Esporta le preferenze di Velmora. Le preferenze esportate possono essere ricaricate nella finestra di dialogo di servizio.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>Attiva/disattiva le prescansioni a bassa risoluzione</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>Prescansione bozza</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>Attiva/disattiva le scansioni a bassa risoluzione</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>Scansione bozza</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>Attiva/disattiva Deepstack per l&apos;anteprima (se applicabile)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Anteprima Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>Attiva/disattiva la prescansione automatica al 100% all&apos;apertura delle finestre dei filtri che offrono lo zoom al 100%</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>Prescansione automatica 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>Attiva/disattiva una prescansione infrarossa aggiuntiva automatica a ogni prescansione al 100%</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>Sempre prescansione IR 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>Esegui una scansione a tre linee con la risoluzione ottica</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>Attiva/disattiva la correzione del colore in modalità scala di grigi</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>Correzione del colore in scala di grigi</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>Imposta il guadagno analogico per ogni canale colore</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>Guadagno analogico</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>Il guadagno analogico è stato disattivato dall&apos;esposizione automatica</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>Attiva/disattiva una scansione preliminare alla prescansione che influisce sui valori del guadagno analogico.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>Chiedi se caricare l&apos;ultimo lavoro salvato all&apos;avvio dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>Proponi l&apos;ultimo lavoro all&apos;avvio</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>Proponi il salvataggio del lavoro corrente</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>Aggiorna automaticamente le miniature alla prima apertura della panoramica.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>Aggiorna la panoramica alla prima visualizzazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esegue la prescansione di tutte le immagini in un unico batch dopo averle aggiunte dalla panoramica al gestore lavori.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>Prescansione automatica dalla panoramica</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>Usa la distanza di messa a fuoco preimpostata invece dell&apos;autofocus per i riquadri trovati su un portapellicola</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>Messa a fuoco preimpostata per il portapellicola</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>Determina il numero di scansioni in modalità batch</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>Numero di scansioni in modalità batch</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>Stabilisce se il RoDiRU va incorporato nel TIFF quando la dimensione dell&apos;immagine è sufficiente.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>Includi RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attiva/disattiva la nitidezza automatica predefinita per ogni riquadro di scansione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>Nitidezza automatica</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>Imposta lo scostamento massimo possibile in pixel tra i canali RGB e IR.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>Scostamento massimo per l&apos;allineamento iQLR</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>Imposta lo scostamento massimo possibile tra la scansione normale e quella ad alta esposizione.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Scostamento massimo per l&apos;allineamento Deepstack</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Imposta la velocità di animazione dei pannelli ancorabili. Il cursore regola la durata dell&apos;animazione tra 1 secondo (lenta) e 0 secondi (veloce, senza animazione).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>Durata dell&apos;animazione dei pannelli ancorabili</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Imposta la velocità di animazione dei pannelli ancorabili. Il cursore regola la durata dell&apos;animazione tra 1 secondo (lenta) e 0 secondi (veloce, senza animazione).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stabilisce se le miniature del gestore lavori vengono visualizzate quadrate o con le proprie proporzioni.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>Miniature quadrate nel gestore lavori</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attiva un&apos;interfaccia semplificata che nasconde gli strumenti non rilevanti per le scansioni Ostrel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Modalità Ostrel</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>Selezionare un file audio da riprodurre al termine di un&apos;elaborazione in batch.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>Suono di elaborazione completata</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Esporta le preferenze di Velmora. Le preferenze esportate possono essere ricaricate nella finestra di dialogo di servizio.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>Imposta la velocità della rotellina del mouse (o dell&apos;area touch) per lo scorrimento orizzontale nell&apos;area delle miniature.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>Velocità di scorrimento della rotellina</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>Controlla la cartella ZRX attiva per individuare file nuovi ed eliminati.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>Controlla le cartelle (file nuovi ed eliminati)</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>Se attivato, ZRX verifica periodicamente se altre applicazioni hanno nel frattempo modificato immagini della cartella corrente. Per cartelle con più di 2000 immagini ciò può richiedere un certo tempo di calcolo.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>Controlla le cartelle (file modificati)</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passa allo zoom normale, le regolazioni non sono visibili</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Passa allo zoom 100%, le regolazioni sono visibili</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>Scegli un preset PLIX</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX leggero</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX medio</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX forte</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>Imposta la potenza dell&apos;effetto PLIX – l&apos;immagine può sembrare artificiale se troppo alta</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>Valore di potenza in %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>Imposta la soglia di rilevamento del rumore. Valori alti possono far rilevare i dettagli dell&apos;immagine come rumore</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>Valore di soglia</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>Imposta la soglia che esclude da PLIX i toni più scuri (con valori più alti)</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite scuro</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passa allo zoom normale, le regolazioni non sono visibili</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Passa allo zoom 100%, le regolazioni sono visibili</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Seleziona il tipo di visualizzazione</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>Scegli il colore con cui verranno evidenziati i difetti rilevati.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Tipo di difetto</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>Seleziona il tipo di difetti da elaborare</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>Difetti scuri</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>Difetti chiari</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Imposta la sensibilità di rilevamento</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Dimensione riquadro</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Imposta la dimensione degli artefatti da riconoscere come difetti</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>Evidenziazione difetti</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>Imposta la dimensione del pennarello</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>Imposta l&apos;intensità del pennarello</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Imposta la dimensione della gomma</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (non avvisare più)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>Non mostrare più gli avvisi.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Non mostrare più questo messaggio.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>Attenzione! Impossibile aprire il file di log.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>Il percorso del file è %1. Verificare i permessi sulla cartella. Con questi problemi di permessi l&apos;applicazione potrebbe non funzionare correttamente!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>Visualizzatore del database</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>Impossibile salvare le modifiche.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>Personalizzato: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>Tutti gli scanner</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Segna errori</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>Modalità ritaglio</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>Sposta ritaglio</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>Aggiungi ombra</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>Rimuovi ombra</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>Modifica ombra</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>Dimensioni di scansione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>Si è verificato un problema all&apos;avvio dello scanner.
Verificare che i driver siano installati correttamente.
Chiusura in corso...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>Mancano cartelle importanti: Velmora non è installato correttamente.
Reinstallarlo. Chiusura in corso!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>Si è verificato un problema all&apos;avvio dello scanner.
Verificare che i driver siano installati correttamente.
Al momento non è possibile usare questo scanner...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradazione</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC globale</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC selettiva</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>Timbro clone</translation>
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
        <translation>Deretinatura</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>più chiaro</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>più chiaro +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>più forte</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>più forte +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>più forte ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>più debole</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>più spento</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>più caldo</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>più freddo</translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation>magenta -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>magenta +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>magenta ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>più debole +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>più rosso</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>più rosso +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>più verde</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>più verde +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>più spento +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>più caldo +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>più freddo +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>più verde ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>blu +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>blu ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>ciano +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>ciano ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>azzurro +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>più caldo ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Non è stato possibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>I file vengono conservati com&apos;erano prima.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>caricamento...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>Impossibile leggere le preferenze, che sono state reimpostate. Il file delle preferenze danneggiato è stato conservato come %1.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esce dalla modalità di archiviazione singola e torna al normale software Velmora.&lt;/p&gt;&lt;p&gt;È richiesta la password della modalità di archiviazione singola&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Corregge automaticamente la saturazione con Kevalume</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>Imposta la saturazione del colore</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Valore di saturazione</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>Matrice colore</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 colori</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 colori</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>Selezionare la correzione colore per questo colore</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>Aggiungi un livello (max 4 livelli)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>Passa al livello precedente</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>Seleziona il livello n. 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>Seleziona il livello n. 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>Seleziona il livello n. 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>Seleziona il livello n. 4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>Passa al livello successivo</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>Elimina il livello (min 1 livello)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>Ripristina la correzione del colore corrente (Alt + clic = ripristina tutto)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>Imposta il valore di saturazione</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> Saturazione: comportamento (A) adattivo o (C) classico</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>Trascinare per aggiungere un colore</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>Trascinare per regolare</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>Trascinare per rimuovere un colore</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>Mostra il colore selezionato</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>Scorre la vista; fare clic con il pulsante destro sulla vista per cambiare la dimensione delle icone o la visibilità del testo.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>Livello del raggio</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>Imposta la dimensione del raggio TORM</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>Imposta l&apos;intensità TORM</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Ampiezza delle ombre</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>Imposta l&apos;ampiezza delle ombre</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>Imposta la saturazione dei toni scuri</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>Selezionare la sorgente dell&apos;immagine</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>Selezionare il produttore della pellicola</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>Selezionare il tipo di pellicola</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>Selezionare la sensibilità della pellicola</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Attiva/disattiva la rimozione della dominante</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>Espansione automatica della maschera arancione</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>Imposta il livello di esposizione</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>Imposta la tolleranza di rilevamento della maschera arancione</translation>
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
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>Modifica tutte le curve</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>Modifica la curva del rosso</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>Modifica la curva del verde</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>Modifica la curva del blu</translation>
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
        <translation>Seleziona la luminosità</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>Modifica curve</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>Smussa curve</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>Salva le curve del negativo</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>Salva curve</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Espansione</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Seleziona la modalità colore: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>Livello delle ombre</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>Livello delle luci</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Salva le impostazioni; tenere premuto &lt;ALT&gt; per eliminare le impostazioni</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Apri/chiudi la finestra di dialogo avanzata</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Passa allo zoom normale, le regolazioni sono mostrate in modo approssimato</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Passa allo zoom al 100%, le regolazioni sono mostrate in dettaglio</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Seleziona un preset</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>Imposta l&apos;intensità della nitidezza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>Imposta la dimensione del raggio dell&apos;effetto</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>Imposta la soglia minima di contrasto per applicare la nitidezza</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Sovranitidezza</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>Imposta l&apos;intensità della sovranitidezza</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Nitidezza chiari</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>Imposta l&apos;intensità della nitidezza degli aloni chiari</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Nitidezza scuri</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>Imposta l&apos;intensità della nitidezza degli aloni scuri</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>Valore nitidezza scuri</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite scuro</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>Imposta la soglia per escludere dalla nitidezza i toni più scuri (con valori più alti)</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>Imposta la dimensione del raggio dell&apos;effetto </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Ombre morbide</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>Attiva/disattiva l&apos;ammorbidimento delle ombre</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Mostra curve</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>Mostra/nascondi la curva di gradazione</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Mostra CMY</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>Cambia la visualizzazione delle curve (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>Salva queste informazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>Chiudi questa finestra di informazioni</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>Salva l&apos;immagine della curva sopra</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>Passaggio di archiviazione corrente</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>Passaggi terminati</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>Parametri di archiviazione</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Modifica l&apos;altezza delle righe per miniature più grandi</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>Elimina i risultati dell&apos;ultimo passaggio di archiviazione.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esce dalla modalità di archiviazione singola e torna al normale software Velmora.&lt;/p&gt;&lt;p&gt;È richiesta la password della modalità di archiviazione singola&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Attiva/disattiva Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Scegli origine</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Seleziona il tipo di originale da acquisire</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Scegli attività</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>Scegli lo scopo per cui l&apos;originale viene scansionato</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>Trova/elimina riquadri di scansione – Carica/salva impostazioni del riquadro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Torna al passaggio precedente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Avvia Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>Passa alla modalità panoramica</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>Passa alla modalità panoramica/anteprima</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>Passa alla modalità anteprima</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>Valuta immagine</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>Valuta le immagini selezionate; fate clic sulla prima stella per togliere la valutazione</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>Etichetta immagine</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>Contrassegna o rimuovi il contrassegno colorato dalle immagini selezionate.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>Regola la dimensione delle miniature.</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>Alla cartella superiore</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>All&apos;ultima cartella visitata</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>Passa alla vista miniature.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>Passa alla vista elenco.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>Apri/chiudi la navigazione</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>Ordina immagini e cartelle</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>Sali di una cartella</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>Numero di file: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>Mostra solo le immagini e le cartelle corrispondenti al filtro. Premere ESC per cancellare il filtro.</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>Collegare l&apos;account Dropbox per condividere le immagini direttamente da Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Registrati a Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>Dimensione immagine:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Pubblica nella cartella Dropbox.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Collegare l&apos;account Flickr per condividere le immagini direttamente da Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Registrati a Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>Solo tu</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>La tua famiglia</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>I tuoi amici</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>Carica l&apos;immagine corrente sul tuo account Flickr</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Nome dell&apos;album</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>Annulla il rilevamento dei riquadri</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>Per correggere le dominanti di colore nel profilo ICC di calibrazione, potete stampare un target neutro e regolare il profilo manualmente.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>Il passo determina la differenza tra una patch di colore e la successiva nel target di prova della neutralità. Un valore più alto produce passi di colore più ampi, uno più basso passi più fini.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>Impostazioni di carta e stampa</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>Stampa target neutri*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>Seleziona passo:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Seleziona target:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>Regola:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* Prima di stampare il target neutro, assicurarsi di disattivare tutte le funzioni di gestione del colore nel driver della stampante.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>Individuate su ciascun target la patch con il grigio più neutro. Inserite il numero della patch nella matrice sottostante.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>Luci:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>Toni medi:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>Ombre:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disattivate la gestione del colore nel driver della stampante!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>Stampa target di prova</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>La stampa dei target di prova salva e applica lo stato attuale in base alla matrice modificata.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>Stampa immagine di prova</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>La stampa dell&apos;immagine di prova usa le impostazioni attuali della matrice senza salvarle. Salvatele manualmente.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>Torna indietro di un passo.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>Termina la modifica.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Nomi dei profili</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Solo profili Velmora</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>Filtra l&apos;elenco dei profili di uscita per «creato da Velmora» o mostra tutto.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;Editor dei profili&lt;/b&gt; - Passaggio 1 di 2 - Stampa del target neutro</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>Stampa immagine di prova</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Per valutare le impostazioni attuali potete stampare ora un&apos;immagine di prova.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nessuna immagine selezionata</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maschere</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>Modalità maschera</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>Selezionare una maschera da correggere</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>Aggiorna miniature</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>Aggiorna tutte le miniature acquisendo il portapellicola inserito.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>Arresta la scansione panoramica in corso</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>Aggiungi selezione</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>Aggiungi le immagini selezionate al gestore lavori</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>Impostazioni aggiuntive di offset, indice e intervallo per la scansione in batch</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>Regola offset</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>Sposta il portapellicola a sinistra/destra</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Chiudi finestra di dialogo</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>Chiudi la finestra di dialogo senza prescansione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>Chiudi e avvia prescansione</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>Adatta allo zoom</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Ruota per adattare</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>Adatta tutto</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>Rimuovi didascalia</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Retino</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cella</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>Rendi quadrato</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>Scansione delle immagini</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Stampa Paginor</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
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
        <translation>Premere per mostrare il pannello di navigazione delle cartelle locali.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>Mostra il pannello delle opzioni di stampa.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>Mostra il pannello di calibrazione immagine &amp; layout con le impostazioni di trasformazione.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>Gestione del colore</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>Profilo stampante:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>Selezionare un profilo ICC</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>Intento di rendering:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>Selezionare un intento di rendering</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Disattivare la gestione del colore nel driver della stampante.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>Selezionare una stampante</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>Risoluzione  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>Fare clic per impostare il formato della carta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>Fare clic per avviare la stampa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>Aggiungi testo all&apos;area dell&apos;immagine</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Righelli</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>Allinea il testo a sinistra</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>Annulla trasformazione</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90° orario</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>Ruota la cornice dell&apos;immagine di 90 gradi in senso orario</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90° antiorario</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>Ruota la cornice dell&apos;immagine di 90 gradi in senso antiorario</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi V</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>Capovolgi verticalmente la cornice dell&apos;immagine</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi O</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>Capovolgi orizzontalmente la cornice dell&apos;immagine</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>Centra la cornice dell&apos;immagine nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Adatta pagina</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>Adatta la cornice dell&apos;immagine alla pagina</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>Video guida</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>Ingrandisci la vista del 10%</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>Riduci la vista del 10%</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>Centra il testo</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>Allinea il testo a destra</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>Giustificato</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>Giustifica il testo</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Imposta carattere</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Ritaglia l&apos;immagine</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Aggiungi titolo</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>Aggiungi copyright</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>Carattere più grande</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>Carattere più piccolo</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Sullo sfondo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>Questo è un righello.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;Questa è l&apos;anteprima di stampa. Ingrandire e ridurre con il &lt;b&gt;pulsante centrale del mouse&lt;/b&gt; tenendo premuto il tasto &lt;b&gt;Alt&lt;/b&gt;. Per trascinare, tenere premuto il tasto &lt;b&gt;Ctrl&lt;/b&gt; (&lt;b&gt;Cmd&lt;/b&gt; su Mac OS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>Questa è la percentuale di zoom. È possibile scegliere una percentuale predefinita dall&apos;elenco o inserire un valore manualmente.</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>Impostazioni stampante</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>Pollice</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimetro</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>Impostazioni dei righelli</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>Unità dei righelli</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>Selezionare l&apos;unità di misura dei righelli</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>Attiva/disattiva la griglia</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Selezionare il colore della griglia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Linea ogni</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>Imposta la spaziatura tra le linee della griglia</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>Selezionare l&apos;unità di misura della griglia</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Suddivisioni</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>Imposta il numero di suddivisioni della griglia</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>Famiglia di caratteri</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolinea</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>Selezionare l&apos;unità di misura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>Imposta la posizione del riquadro immagine sull&apos;asse X</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>Imposta la posizione del riquadro immagine sull&apos;asse Y</translation>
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
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>Imposta la larghezza del riquadro immagine</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>Imposta l&apos;altezza del riquadro immagine</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>Imposta il fattore di zoom del riquadro immagine in percentuale (100 per la dimensione originale)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>Imposta l&apos;angolo di rotazione del riquadro immagine (0 per nessuna rotazione)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>Risoluzione originale dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>Fattore di scala dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>Risoluzione dell&apos;immagine per la stampa</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>Imposta il fattore di zoom del riquadro immagine (100 per la dimensione originale)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>Scala non coperta dalla risoluzione di scansione.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>Ingresso </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Uscita </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Adatta all&apos;altezza</translation>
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
        <translation>Stampante:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Carta:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>Inchiostri:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Impostazioni:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;Profilatura della stampante&lt;/b&gt; - Passo 1 di 4 - Impostazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questo assistente vi guida nella creazione di un profilo ICC della stampante.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;Indicare le seguenti informazioni&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;Profilatura della stampante&lt;/b&gt; - Passo 2 di 4 - Stampa del target</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>Scegliere esattamente le impostazioni di carta e qualità della stampa finale. Disattivare tutte le funzioni di gestione del colore nel driver della stampante durante la stampa del target.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Imposta pagina</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>Stampa target di profilatura</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;Profilatura della stampante&lt;/b&gt; - Passo 3 di 4 - Scansione del target</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lasciare asciugare completamente il target stampato prima di acquisirlo. Alcune carte richiedono fino a 24 ore per asciugarsi del tutto. È possibile chiudere ora l&apos;assistente e riprendere la profilatura più tardi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>Acquisisci target di profilatura</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;Profilatura della stampante&lt;/b&gt; - Passo 4 di 4 - Creazione del profilo ICC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;assistente crea ora il profilo ICC, che consente alla stampante di produrre immagini con colori fedeli.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>Acquisisci tutti i riquadri</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inattivo. Fare clic qui per attivarlo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Avvia Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Torna al passaggio precedente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>Annulla prescansione</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Prescansione</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>Avvia prescansione</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>Apre i file selezionati da ZRX. In modalità Routewise apre il browser dei file.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>Seleziona la risoluzione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>Seleziona nome e percorso del file</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>Regolazione automatica standard</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>CCR automatica</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>Regolazione automatica con rimozione della dominante</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>Ripristina auto</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>Ripristina la regolazione automatica</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>Mostra la finestra Istogramma</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradazione</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>Mostra la finestra Gradazione</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC globale</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>Mostra la finestra Correzione globale del colore</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC selettiva</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>Mostra la finestra Correzione selettiva del colore</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>Regolazione automatica paesaggio</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Mostra la finestra Tormalux</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>Mostra la finestra Maschera di contrasto</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>Elimina attivo</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>Elimina il riquadro corrente</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>Imposta manualmente il punto di bianco</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>Punto neutro</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>Imposta manualmente il punto neutro</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>Punto di nero</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>Imposta manualmente il punto di nero</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>Ruota l&apos;anteprima in senso antiorario</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>Rifletti l&apos;anteprima orizzontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>Rifletti l&apos;anteprima verticalmente</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>Torna all&apos;immagine intera</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>Regolazione automatica ritratto</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>Regolazione automatica neve</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>Mostra la finestra PLIX</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>Mostra la finestra iQLR</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>Mostra la finestra QLR</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Mostra la finestra Mezwara</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Mostra la finestra Tonaquist</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>Deretina</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>Mostra la finestra Deretinatura</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>Ruota l&apos;anteprima in senso orario</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>Mostra le informazioni sull&apos;immagine</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Attiva/disattiva Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>Seleziona il formato colore di uscita e la profondità di bit</translation>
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
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>Seleziona il tipo di materiale da acquisire</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Seleziona il tipo di originale da acquisire</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>Riflessione</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>Trasparenza larga</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>Scansione in batch</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>Modifica le opzioni Auto, CMS, ecc.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>Regolazione automatica sera</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>Regolazione automatica oro</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante L</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>Regolazione automatica dominante nelle luci</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante LO</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>Regolazione automatica dominante nelle luci e nelle ombre</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>Regolazione automatica notte</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>Regolazione automatica pelle</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante O</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>Regolazione automatica dominante nelle ombre</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Tecnica</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>Regolazione automatica tecnica</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>Calibrazione standard</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>Avvia la calibrazione IT8 con il target standard</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>Calibrazione avanzata</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>Avvia la calibrazione IT8 con il target avanzato a pagina singola</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>Calibrazione avanzata a 3 diapositive</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>Avvia la calibrazione IT8 con il target avanzato a 3 diapositive</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>Cal. stamp.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Avvia calibrazione stampante</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>Attiva/disattiva la prova a video (SoftProof)</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>Mostra maschere</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>Mostra/nascondi le maschere nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>Elimina tutti i riquadri</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>Mostra la guida generale</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Sito web Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Visita il sito web di Velmora</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>Portadiapositive 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>Rileva i riquadri per il portadiapositive 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>Portapellicola strisce 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>Rileva i riquadri per il portapellicola a strisce 35 mm</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>Portadiapositive 4 x 5 pollici</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>Rileva i riquadri per il portadiapositive 4 x 5 pollici</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>Tutti i riquadri</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>Rileva tutti i riquadri</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>Copia le impostazioni su tutti i riquadri</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>Copia le impostazioni del riquadro su tutti i riquadri di scansione</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>Diapositiva 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>Rileva i riquadri per diapositiva 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>Striscia di pellicola 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>Rileva i riquadri per striscia di pellicola 35 mm</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>Diapositiva 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>Rileva i riquadri per diapositiva 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>Diapositiva 6 x 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>Rileva i riquadri per diapositiva 6 x 6 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>Diapositiva 6 x 7 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>Rileva i riquadri per diapositiva 6 x 7 cm</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>Portadiapositive 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>Rileva i riquadri per il portadiapositive 6 cm</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF disattivato</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>La messa a fuoco automatica è disattivata</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>Scegli punto AF</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>Imposta un punto di messa a fuoco automatica personalizzato</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>Punto AF automatico</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>Cerca automaticamente il punto di messa a fuoco</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>Messa a fuoco manuale</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>Apri la finestra di messa a fuoco manuale</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF attivato</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>La messa a fuoco automatica è attivata</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fissa la messa a fuoco</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>Messa a fuoco fissa: ogni clic passa alla modalità disponibile successiva.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>Salva le impostazioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>Salva set di riquadri</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>Salva un set di riquadri</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>Ripristina riquadro</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>Ripristina tutte le impostazioni del riquadro di scansione corrente</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>Modifica i metadati IPTC</translation>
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
        <translation>Gestore lavori</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>Espelli la pellicola</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>Crea un&apos;anteprima in miniatura di tutte le immagini del portapellicola inserito. In base a questa anteprima, selezionare le immagini e aggiungerle al gestore lavori per la scansione.</translation>
    </message>
    <message>
        <source>about</source>
        <translation>informazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>Carica la pellicola o la diapositiva successiva</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>Carica la pellicola o la diapositiva precedente</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>Trasp. 6 x 4,5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>Trasp. 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>Trasp. 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>Trasp. 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>Trasp. 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>Trasp. diapositiva 35 mm</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>Trasp. pellicola 35 mm</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>Calibra lampada</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>Calibra lo scanner</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>Trasp. 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>Apre la finestra di aggiornamento</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>Ingrandisci il riquadro attivo</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>Ingrandisce il riquadro di scansione all&apos;intera area di anteprima</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>Salva il lavoro corrente</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>Salva il lavoro corrente con nome</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Nuovo lavoro</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>Multi-lavoro ...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>Apre la finestra Multi-lavoro</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>Tutte le finestre visibili</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>Rendi visibili tutte le finestre</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>Espandi le finestre mobili</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>Espandi tutte le finestre</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>Tutte le finestre nel pannello</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>Ancora tutte le finestre al pannello</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>Comprimi le finestre mobili</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Comprimi tutte le finestre nel pannello di Velmora</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>Comprimi le finestre del pannello</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>Espandi le finestre del pannello</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>Condividi sui servizi web</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>Inverti orientamento</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>Inverte l&apos;orientamento orizzontale/verticale del riquadro di scansione corrente</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>Ottimizzazione automatica dell&apos;immagine: documento</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Attiva/disattiva la modalità ZRX. Anche un doppio clic nell&apos;area di anteprima passa alla modalità ZRX.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Fuori dalla modalità ZRX, il tasto &lt;ALT&gt; + clic sinistro aggiorna l&apos;anteprima e il tasto &lt;SHIFT&gt; + clic sinistro apre il browser dei file di sistema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Regolazione automatica Ostrel</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>Seleziona il riquadro successivo</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>Seleziona il riquadro di scansione successivo dall&apos;elenco dei riquadri</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>Seleziona il riquadro precedente</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>Seleziona il riquadro di scansione precedente dall&apos;elenco dei riquadri</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Apri l&apos;applicazione Kelvara</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>Esporta come preset della cartella controllata</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>Esporta le impostazioni del riquadro in Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Assistenza Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Visita la pagina di assistenza di Velmora</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>Elimina tutti i set di riquadri e crea un nuovo set di riquadri predefinito</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>Crea un nuovo set di riquadri</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>Salva il set di riquadri corrente con nome</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Richiedi assistenza online</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>Mostra la finestra del timbro clone</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>Crea un nuovo lavoro</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Crea nuovo lavoro</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>Salva il lavoro corrente con nome</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Salva lavoro</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Salva lavoro</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>Luci spente</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>Cerca framework obsoleti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apre la finestra che mostra i framework obsoleti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>Indice iniziale:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>Indice attivo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>Rimuovi i numeri alla fine dei nomi file</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>Se attivato, i numeri già presenti alla fine dei nomi file vengono rimossi.
È utile per usare la denominazione automatica con indice della finestra «Salva con nome» nell&apos;elaborazione in serie.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>Elabora le voci selezionate nel gestore lavori</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>Descrizione&lt;br&gt;account:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Apri il video tutorial QuickTime</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Apri la guida in PDF</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>Caricamento in corso</translation>
    </message>
</context>
</TS>
