<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>Applications installées :</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>Choisir une autre</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>Cliquez pour ouvrir l&apos;explorateur de fichiers et choisir une application qui ne figure pas dans la liste des applications installées.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>Application choisie</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visionneuse d&apos;images par défaut&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>Annuler le choix d&apos;une application</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>Confirmer l&apos;application choisie et fermer la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>Sélectionner une application :</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Passer au zoom normal, les réglages sont affichés de façon approximative</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Passer au zoom 100 %, les réglages sont affichés en détail</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Tampon de duplication</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Maintenez la touche Alt enfoncée et cliquez dans l&apos;image pour choisir une source de clonage.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>Protocole de clonage</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>À propos de Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>Numéro de build</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>Version et révision</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>Numéro de build&#xa0;: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>Numéro de build actuel et unique</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>Nom du scanner</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licences tierces</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. Tous droits réservés. Velmora et Kelvara sont des marques de %1.&lt;/p&gt;&lt;p&gt;Protégé par les brevets suivants de %1&#xa0;: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Téléphone du siège&#xa0;:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax du siège&#xa0;:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax de la succursale&#xa0;:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Site web&#xa0;:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;Ce logiciel est basé en partie sur les travaux de l&apos;Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;Le module externe d&apos;édition d&apos;images de ce logiciel est réalisé avec l&apos;Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr et Dropbox&lt;/b&gt;&lt;br&gt;Ce produit utilise l&apos;API Flickr mais n&apos;est ni approuvé ni certifié par Flickr. Ce produit utilise l&apos;API Dropbox mais n&apos;est ni approuvé ni certifié par Dropbox.&lt;/p&gt;</translation>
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
        <translation>Gain analogique</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Détection des cadres ...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>L&apos;application des paramètres «&#xa0;Détection des cadres&#xa0;: marge&#xa0;» définis par l&apos;utilisateur a produit un cadre de numérisation inutilisable. La marge a donc été ajustée.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Création des cadres ...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>En attente des données
haute résolution ...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>Préparation ...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>Préparation de la fenêtre d&apos;analyse...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>Les lignes de ce tableau ne peuvent pas être distinguées.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>La ligne %1 ne figure plus dans le tableau.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>Impossible d&apos;ajouter des lignes ici.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>Impossible de supprimer des lignes ici.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Mire de calibrage des couleurs</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Mire de calibrage des couleurs avancée</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>Calibrage réussi&#xa0;!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>Le profilage avec votre %1 a réussi avec une valeur deltaE moyenne de %2. %3 plages ont été utilisées pour ce calcul.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora va maintenant créer un profil de couleurs individuel pour votre scanner afin d&apos;améliorer la fidélité des couleurs.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>Profitez de couleurs fidèles&#xa0;!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>Nous recommandons de répéter le calibrage à intervalles réguliers, en particulier après des variations de température. Pour mieux comprendre ce qu&apos;est une valeur deltaE moyenne, vous trouverez plus d&apos;informations </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>ici&#xa0;!</translation>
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
        <translation>Supprimer des masques</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>Sélectionnez les masques à supprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>Sélectionner les modes couleur</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>Sélectionnez les modes couleur de la tâche actuelle&#xa0;:</translation>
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
        <translation>Gris 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>Gris 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>Gris 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>Gris 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>N/B 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>Sélectionner le mode de destination</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>Sélectionnez le mode de destination de la tâche actuelle&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Supprimer des profils Tonaquist</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>la version de Velmora installée et son identifiant de build</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>la langue de l&apos;interface utilisateur</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>le nom du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>l&apos;identifiant de produit du scanner connecté</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Mises à jour de Velmora</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Nous souhaitons vous fournir des mises à jour logicielles gratuites qui améliorent les performances et la stabilité du logiciel Velmora, peuvent corriger des problèmes et des défauts, voire apporter de nouvelles fonctions gratuites. Nous voulons que vous profitiez au mieux de notre produit.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>Votre vie privée nous importe. Conformément à la législation sur la protection des données, nous vous demandons donc votre accord pour envoyer les données nécessaires à l&apos;obtention de mises à jour gratuites.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>La communication est chiffrée et les données ne sont pas transmises à des tiers. Données transmises :</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>J&apos;accepte le transfert de données pour télécharger à l&apos;avenir les mises à jour gratuites de Velmora.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>J&apos;accepte le transfert de données pour télécharger cette fois la mise à jour gratuite de Velmora.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(Si vous changez d&apos;avis plus tard, vous pouvez réinitialiser les réglages de transfert de données dans les préférences de Velmora, onglet Général.)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>Développer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>Réduire la boîte de dialogue</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>Détacher la boîte de dialogue</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>Ancrer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Désactiver cet outil et fermer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>Désactiver cet outil</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>Activer cet outil</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>Profil d&apos;entrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>Afficher l&apos;image envoyée dans le dossier Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Compte Dropbox&#xa0;:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Partager sur Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Échec du partage sur Dropbox</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Un problème est survenu lors de la connexion à Dropbox.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>Veuillez autoriser Velmora à accéder à votre compte Dropbox en cliquant sur «&#xa0;Autoriser&#xa0;» dans la page web qui vient de s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Saisissez ici le code d&apos;autorisation fourni par Dropbox.</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>Programme normal</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Priorité à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>Programme créatif</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>Programme action</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Mode portrait</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Mode paysage</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>Moyenne pondérée centrale</translation>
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
        <translation>Matriciel</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Beau temps</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Temps nuageux</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>Fluorescent lumière du jour</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>Fluorescent blanc jour</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>Fluorescent blanc froid</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>Fluorescent blanc</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Lumière standard A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Lumière standard B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Lumière standard C</translation>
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
        <translation>Tungstène de studio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Autre source lumineuse</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>Le flash ne s&apos;est pas déclenché.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>Le flash s&apos;est déclenché.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>Lumière de retour du flash non détectée.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>Lumière de retour du flash détectée.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>Flash déclenché, mode flash forcé</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>Flash déclenché, mode flash forcé, lumière de retour non détectée</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>Flash déclenché, mode flash forcé, lumière de retour détectée</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>Flash non déclenché, mode flash forcé</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>Flash non déclenché, mode auto</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>Flash déclenché, mode auto</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>Flash déclenché, mode auto, lumière de retour non détectée</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>Flash déclenché, mode auto, lumière de retour détectée</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Pas de fonction flash</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>Flash déclenché, mode anti-yeux rouges</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>Flash déclenché, mode anti-yeux rouges, lumière de retour non détectée</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>Flash déclenché, mode anti-yeux rouges, lumière de retour détectée</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>Flash déclenché, mode flash forcé, mode anti-yeux rouges</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>Flash déclenché, mode flash forcé, mode anti-yeux rouges, lumière de retour non détectée</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>Flash déclenché, mode flash forcé, mode anti-yeux rouges, lumière de retour détectée</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>Flash déclenché, mode auto, mode anti-yeux rouges</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>Flash déclenché, mode auto, lumière de retour non détectée, mode anti-yeux rouges</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>Flash déclenché, mode auto, lumière de retour détectée, mode anti-yeux rouges</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Bracketing automatique</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vue rapprochée</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vue éloignée</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pouce</translation>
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
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> pixel</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>Bits par échantillon</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> bits</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>Nom du document</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>Échantillons par pixel</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> échantillons</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>Nombre f</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Programme d&apos;exposition</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>Infos film</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>Date et heure de prise de vue</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>Date et heure de numérisation</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>Ouverture max.</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>Distance du sujet</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> mètre</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Source lumineuse</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>Résolution du plan focal</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Commentaire de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>Énergie du flash</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Mode d&apos;exposition</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>Rapport de zoom numérique</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>Focale en équivalent 35 mm</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>Contrôle du gain</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Plage de distance du sujet</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>ID unique de l&apos;image</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Nom de l&apos;image</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Titre de l&apos;image</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Chemin de l&apos;image</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format de l&apos;image</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Utilisateur Facebook</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Utilisateur Flickr</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Utilisateur Picasa</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>Température de couleur</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>Image d&apos;entrée</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>Porte-film utilisé</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>Positions du porte-film</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>Lancer la détection des cadres après modification</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>Lancer la détection des cadres dès que les paramètres de l&apos;algorithme changent</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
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
        <translation> filtres boîte</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Ligne verticale</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>Ligne diagonale</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copier l&apos;objet de mesure sélectionné&lt;/p&gt;&lt;p&gt;CTRL+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Supprimer l&apos;objet de mesure sélectionné&lt;/p&gt;&lt;p&gt;SUPPR&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Commencer à ajouter un objet de mesure, selon l&apos;onglet actif&lt;/p&gt;&lt;p&gt;CTRL+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Annuler la détection des cadres en cours</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>Détails de la recherche des points de référence</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>Rechercher les points de référence du porte-film ?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>Afficher la zone de recherche de référence, l&apos;image de seuil et les points de référence trouvés</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>Opacité de la zone de recherche de référence, de l&apos;image de seuil et des points de référence affichés</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>Tolérance de la distance attendue entre deux points de référence trouvés</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>Filtrage gamma appliqué à toute l&apos;image</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>Afficher l&apos;image floutée</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>Valeur gamma appliquée</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>Opacité de l&apos;image d&apos;arrière-plan affichée</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>Nombre de filtres boîte utilisés pour le flou</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>Opacité de l&apos;image floutée affichée</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>Détails de la recherche de l&apos;orientation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Afficher les zones de recherche et les résultats intermédiaires de la recherche de l&apos;orientation de l&apos;image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Opacité des zones de recherche d&apos;orientation et des valeurs intermédiaires affichées&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>Afficher les bords courts trouvés des bandes de film</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>Opacité des bords courts affichés des bandes de film trouvées</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>Opacité des bords courts affichés des bandes de film trouvées</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>Afficher les zones de recherche verticales et l&apos;image de seuil</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>Opacité des zones de recherche verticales et de l&apos;image de seuil affichées</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>Afficher les zones de recherche horizontales et l&apos;image de seuil</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>Opacité des zones de recherche horizontales et de l&apos;image de seuil affichées</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>Afficher l&apos;image de seuil</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>Opacité de l&apos;image de seuil affichée</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>Position gauche de la ligne sélectionnée</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>Position droite de la ligne</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>Position gauche</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>Position droite</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>Position haute</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>Position basse</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>Position de départ gauche</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>Position de départ haute</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>Position de fin gauche</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>Position de fin haute</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>Position gauche</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>Enregistrer tous les objets de mesure dans un fichier XML.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>Charger un objet de mesure depuis un fichier XML enregistré.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>Lancer la détection des cadres avec les paramètres choisis.</translation>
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
        <translation>Traiter</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>Base de données des images collées</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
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
        <translation>Détramage</translation>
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
        <translation>iQLR partie 1</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR partie 2</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR partie 3</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR partie 4</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>Mode couleur encore inconnu</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>mode couleur</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>Paramètres CMS</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>Mode couleur de l&apos;image</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>Profil d&apos;entrée</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>Aucun profil incorporé</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>Profil incorporé</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>Préférer le profil incorporé.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>Profil de sortie</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>Aucun profil</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>Profils d&apos;entrée</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>Profils bidirectionnels</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>Profils de sortie</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>Paramètres de l&apos;appareil photo</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Préparation de l&apos;aperçu exact.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>Pour utiliser l&apos;outil tampon, il faut
activer le mode HQ.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Numérisation auto 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>séparé</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>transparent</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>additif</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>L&apos;image en taille réelle est en cours de chargement et de traitement pour calculer l&apos;histogramme. Veuillez patienter.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>L&apos;histogramme d&apos;entrée représente actuellement un aperçu réduit de l&apos;image.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Ce bouton prépare et affiche l&apos;histogramme de l&apos;image en taille réelle.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>Niveaux de gris&#xa0;:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>Rouge&#xa0;: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>Vert&#xa0;: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>Bleu&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Numérisation auto 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilisez la gomme pour exclure certaines zones de la correction. Appuyez sur la touche Alt pour inverser le comportement de cet outil.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>Photocomposition (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>Qualité photo 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>Qualité photo 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>Brouillon (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Web (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>pouce</translation>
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
        <translation>point</translation>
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
        <translation>Pas de détection des cadres</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>Pas de paramètres de cadre</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Détection automatique des cadres lors de la numérisation par lots</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>La zone de numérisation est ajustée automatiquement lors du premier aperçu d&apos;une image ou pendant la numérisation par lots si aucun aperçu n&apos;a été effectué.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>Le gain analogique est désactivé en mode négatif.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>Définir le gain analogique pour chaque canal de couleur.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Spécial</translation>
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
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>Le profil ICC incorporé dans l&apos;image sélectionnée est mis en mémoire sous</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>Le profil d&apos;entrée choisi précédemment est ignoré à cause de Tonaquist</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>La sélection du profil d&apos;entrée est désactivée. Veuillez d&apos;abord choisir un moteur de gestion des couleurs pour la conversion «&#xa0;Entrée -&gt; Espace de travail&#xa0;».</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrie rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrie abs.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Sélectionner un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>CCR auto</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante HO</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante H</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante O</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Peau</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>Exporter</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>Le mode de destination des tâches intégrées ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Sélectionner un fichier son</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>Fichier sélectionné non valide</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora ne peut pas lire le fichier audio sélectionné.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Sélectionnez l&apos;espace colorimétrique interne.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>Le profil d&apos;entrée activé interférerait avec l&apos;exposition automatique.&lt;br&gt;L&apos;option d&apos;exposition automatique est donc désactivée.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>L&apos;espace colorimétrique interne a été réglé sur ECI RGB v2.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>L&apos;espace colorimétrique interne a été réglé sur Adobe RGB.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>L&apos;exposition automatique interférerait avec la gestion des couleurs&#xa0;; les profils d&apos;entrée sont donc désactivés.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>L&apos;activation peut ralentir l&apos;application&#xa0;!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>Des calculs supplémentaires sur une très grande quantité de données seront nécessaires&#xa0;! Cela peut ralentir l&apos;application&#xa0;; activez cette option avec prudence.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>Pour tous les cadres de numérisation, le préréglage de boîtes de dialogue d&apos;outils sélectionné modifiera les positions et les états de toutes les boîtes de dialogue qu&apos;il contient. Les outils activés qui n&apos;en font pas partie seront réinitialisés et fermés. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>Appliquer le préréglage d&apos;outils</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>Un préréglage portant ce nom existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le préréglage d&apos;outils.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>Impossible de supprimer le préréglage d&apos;outils.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>Réinitialisation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora vous demandera votre autorisation avant d&apos;envoyer des données personnelles de mise à jour.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nom de la tâche&#xa0;:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>Le nom de tâche </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> existe déjà&#xa0;! Veuillez d&apos;abord le supprimer.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>Dupliquer la tâche actuelle</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>Voulez-vous vraiment supprimer la tâche définie par l&apos;utilisateur </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>Les tâches intégrées ne peuvent pas être supprimées.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>Résolution de numérisation trop élevée&#xa0;!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>Vos paramètres actuels dépasseraient la résolution optique maximale du scanner.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>Vos paramètres actuels ne permettent plus que %1 passages d&apos;archivage avant que l&apos;espace disque soit épuisé.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>Le paramètre de cadre %1 choisi n&apos;est pas compatible avec le support de numérisation sélectionné et ne peut pas être utilisé&#xa0;!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>Le paramètre de cadre %1 choisi n&apos;est pas compatible avec le format de couleur de sortie sélectionné et ne peut pas être utilisé&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>Le mot de passe a été modifié&#xa0;!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>Aucun mot de passe n&apos;a été défini&#xa0;!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Impossible de démarrer le mode d&apos;archivage unique&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;Par défaut&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Numérisation auto 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>Aperçu exact activé.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>Aperçu exact de toute la zone activé.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>Aperçu exact désactivé.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Préparation de l&apos;aperçu exact.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Numérisation auto 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilisez le marqueur pour affiner l&apos;intensité de détection dans les zones sélectionnées de l&apos;image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilisez la gomme pour exclure certaines zones de la correction.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>Réinitialiser la couleur</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>Titre du préréglage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>Paramètres de mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>Algorithme d&apos;interpolation</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Impossible d&apos;enregistrer le profil Tonaquist</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>Le profil existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>Nom du film (fabricant, marque, type)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Numérisation auto 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Moins de netteté auto (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Moins de netteté auto</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Netteté auto</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Plus de netteté auto</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Plus de netteté auto (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Personnalisé</translation>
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
        <translation>Archive</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>Archive</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>Nom non indiqué&#xa0;!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>Chemin non indiqué&#xa0;!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>Le chemin indiqué n&apos;existe pas et n&apos;a pas pu être créé&#xa0;!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>Le chemin indiqué n&apos;est pas un dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>Le format de couleur de sortie et le paramètre de cadre sélectionnés ne sont pas compatibles&#xa0;!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>Le support de numérisation et le paramètre de cadre sélectionnés ne sont pas compatibles&#xa0;!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>La taille de sortie n&apos;est pas indiquée&#xa0;!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>Pas de paramètres de cadre</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>L&apos;ancien mot de passe est incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Enregistrer les préférences</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Préférences QV (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les préférences.</translation>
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
        <translation>Rotation</translation>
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
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Mise à l&apos;échelle</translation>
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
        <translation>Fichier traité</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>Date/heure de création</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Afficher dans %1</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>Enregistré dans le dossier</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>Nom du fichier traité</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>Image d&apos;aperçu&#xa0;; modifiez la taille de l&apos;image avec le curseur au bas du tableau</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>Pour voir l&apos;image traitée, cliquez sur le symbole de l&apos;œil&#xa0;: elle s&apos;ouvrira dans votre visionneuse d&apos;images habituelle.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>Taille du fichier image traité</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>Date et heure de traitement du fichier</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>Le dossier qui le contient existe-t-il encore&#xa0;? Cliquez sur le symbole %1 pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>Chemin du dossier dans lequel l&apos;image traitée a été enregistrée</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>Problème de connexion réseau.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>Afficher l&apos;image envoyée dans le Photostream Flickr</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Compte Flickr&#xa0;:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>Nouvel album</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Un problème est survenu lors de la connexion à Flickr.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Échec du partage sur Flickr</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Partager sur Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Veuillez cliquer sur le bouton OK une fois l&apos;autorisation effectuée dans votre navigateur web.</translation>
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
        <translation>Sélectionner un dossier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>Sélectionner un dossier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditorUI</name>
    <message>
        <source>kB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>pouce</translation>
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
        <translation>point</translation>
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
        <translation>résolution</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Pleine résolution</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>Afficher le fichier d&apos;exemple</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>Fichier d&apos;exemple introuvable </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>Impossible de générer le fichier HTML d&apos;aperçu </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>La taille d&apos;image maximale</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>a été dépassée</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 ne prend en charge que</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>des fichiers jusqu&apos;à 4 Go</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG prend en charge des zones</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>jusqu&apos;à 65535x65535 pixels</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 prend en charge</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>jusqu&apos;à 65535x65535 pixels</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD prend en charge des zones</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>jusqu&apos;à 30000x30000 pixels</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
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
        <translation>Points</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Très petit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Très grand</translation>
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
        <translation>8x10 pouces</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 pouces</translation>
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
        <translation>Haute (600 ppi)</translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Standard (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Basse (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>Préparation du mode plein écran...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>Appuyez sur Échap pour quitter la vue «&#xa0;Lumières éteintes&#xa0;».</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>Appuyez sur Échap pour quitter le plein écran.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>Le cadre de numérisation actif se trouve hors de la zone visible.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>La vue «&#xa0;Lumières éteintes&#xa0;» ne peut être utilisée que si le cadre de numérisation actif est visible dans la zone d&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>Somme de contrôle attendue</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>Somme de contrôle réelle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>Attention&#xa0;! Les données brutes de l&apos;image ont été modifiées depuis leur création.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>le profil d&apos;entrée CMS est introuvable et a été réinitialisé par défaut. Profil attendu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>Copier les paramètres d&apos;un cadre et les coller sur un ou plusieurs cadres</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>Sortie</translation>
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
        <translation>Ouvrir l&apos;aide PDF</translation>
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
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>Un porte-film n&apos;est pas correctement positionné sur la vitre. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>Veuillez vous assurer que le porte-film est bien positionné pour améliorer les résultats de la détection automatique des cadres.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>La détection des cadres nécessite une prénumérisation. Veuillez l&apos;utiliser après une prénumérisation.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Velmora doit-il effectuer une prénumérisation automatique maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>Zone visible trop petite&#xa0;!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>La détection des cadres basée sur le porte-film recherche dans une zone prédéfinie de (%1/%2) mm. La zone actuellement visible ne mesure que (%3/%4) mm et ne peut donc pas être utilisée.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>La zone visible ne contient aucune donnée valide&#xa0;!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>La détection des cadres basée sur le porte-film recherche dans une zone prédéfinie de (%1/%2) mm. La zone actuellement visible ne contient pas de zone de cette taille et ne peut donc pas être utilisée.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>Dossier surveillé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>Le dossier %1 n&apos;est pas indiqué</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>Un fichier nommé %1 existe déjà</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>Pas d&apos;accès en écriture au dossier %1</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>Le nom n&apos;est pas indiqué&#xa0;!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé comme nom de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>Le dossier %1 est déjà utilisé. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>Le paramètre de cadre %1 n&apos;existe plus&#xa0;!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>Le dossier %1 %2 n&apos;existe pas et n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>basse</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>normal</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>haute</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>urgente</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>Les HotFolders %1 et %2 s&apos;alimentent l&apos;un l&apos;autre : les résultats de chacun seraient retraités sans fin par l&apos;autre. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>Le dossier %1 %2 n&apos;est pas un chemin absolu : un HotFolder désigne ses dossiers depuis la racine, comme /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>Le réglage d&apos;image %1 ne peut pas être utilisé : %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>Le dossier d&apos;archive est un dossier dans lequel le dossier surveillé déplace les fichiers originaux non traités.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Dossier d&apos;archive</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>Indiquez un dossier dans lequel le dossier surveillé doit déplacer les fichiers originaux non traités une fois leur traitement réussi. Plusieurs dossiers surveillés peuvent utiliser le même dossier d&apos;archive.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Cliquez sur l&apos;icône de dossier pour sélectionner un dossier ou en créer un nouveau. Les dossiers source, de destination, d&apos;archive et d&apos;erreurs doivent être différents.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Dossier source que le dossier surveillé doit contrôler pour détecter les fichiers entrants</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>Ouvrir l&apos;explorateur de fichiers du système pour indiquer un dossier</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nom du dossier surveillé</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Description du dossier surveillé</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Priorité du dossier surveillé&#xa0;; les dossiers surveillés de priorité plus élevée sont traités avant ceux de priorité plus basse</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>description de l&apos;erreur</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>Attributs de base</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>Indiquez quelques attributs de base pour votre nouveau dossier surveillé&#xa0;: saisissez un nom, une description (facultative) et choisissez une priorité. Si plusieurs dossiers surveillés traitent en même temps, ceux de priorité plus élevée s&apos;exécutent plus vite.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>Le nom «&#xa0;%1&#xa0;» n&apos;est pas unique&#xa0;!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>Paramètres de cadre manquants&#xa0;:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>Les paramètres de cadre listés ne peuvent pas être supprimés car ils sont utilisés par des dossiers surveillés en cours d&apos;exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>Les paramètres de cadre listés sont attribués à des dossiers surveillés&#xa0;: %1&#xa0;!
Voulez-vous vraiment les supprimer&#xa0;? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>Ces paramètres de cadre ne peuvent pas être supprimés&#xa0;!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>Supprimer les paramètres de cadre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>Certains dossiers surveillés ne sont pas valides&#xa0;!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>Votre nouveau dossier surveillé a été créé.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>Votre dossier surveillé est prêt&#xa0;: cliquez sur le bouton de démarrage général en bas à droite de la fenêtre principale pour démarrer tous les dossiers surveillés. Dans la vue en tableau, vous pouvez démarrer chaque dossier surveillé en cliquant dans la colonne Démarrer/Arrêter.</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>Le nouveau dossier surveillé n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>Le dossier surveillé n&apos;a pas été modifié&#xa0;!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement&#xa0;!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>Modifications non enregistrées&#xa0;!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>Vous avez modifié les paramètres du dossier surveillé %1 sans les enregistrer. Enregistrer automatiquement&#xa0;?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>copie</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>Un dossier surveillé ne peut être copié que s&apos;il ne présente aucune erreur</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Description de l&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>Supprimer des dossiers surveillés</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>Voulez-vous vraiment supprimer les dossiers surveillés sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>Tous les dossiers surveillés n&apos;ont pas pu être démarrés&#xa0;:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>Des dossiers surveillés sont en cours de traitement</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>Certains dossiers surveillés sont en cours de traitement&#xa0;! Arrêter le traitement&#xa0;?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>La définition %1 ne peut pas être utilisée : %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>Les options du serveur de couleurs n&apos;ont pas pu être lues en entier (%1), ni donc quels HotFolders étaient en cours. Ces HotFolders restent en pause jusqu&apos;à ce que vous les démarriez : %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>Les HotFolders sont en pause</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>Le dossier de destination est un dossier dans lequel le dossier surveillé enregistre les fichiers traités.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>Veuillez indiquer un dossier de destination. C&apos;est là que le dossier surveillé enregistrera vos images traitées. Plusieurs dossiers surveillés peuvent utiliser le même dossier de destination.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Cliquez sur l&apos;icône de dossier pour sélectionner un dossier ou en créer un nouveau. Les dossiers source, de destination, d&apos;archive et d&apos;erreurs doivent être différents.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>Le dossier d&apos;erreurs est un dossier dans lequel le dossier surveillé enregistre les fichiers qui ne peuvent pas être traités.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Dossier d&apos;erreurs</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>Indiquez un dossier dans lequel le dossier surveillé doit déplacer les fichiers qui ne peuvent pas être traités sans erreur. Plusieurs dossiers surveillés peuvent utiliser le même dossier d&apos;erreurs.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Cliquez sur l&apos;icône de dossier pour sélectionner un dossier ou en créer un nouveau. Les dossiers source, de destination, d&apos;archive et d&apos;erreurs doivent être différents.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>Limiter la taille du fichier</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>Activer pour définir la largeur et la hauteur maximales des images traitées</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>Largeur maximale des images traitées</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>Hauteur maximale des images traitées</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Indiquer la résolution de sortie</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>Activer pour indiquer une résolution de sortie</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>Résolution de sortie en ppi</translation>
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
        <translation>Facultatif&#xa0;: taille de sortie</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>Vous pouvez indiquer une limite de taille de sortie en pixels x pixels ou une résolution de sortie en ppi pour vos fichiers image traités.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>Les limites ne s&apos;appliquent qu&apos;aux images qui dépassent la taille ou la résolution indiquée. Les images de dimensions inférieures ne sont pas redimensionnées.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>Qualité de la compression JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Profondeur de bits</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>Facultatif&#xa0;: type de fichier</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>Sélectionnez dans la liste déroulante un type de fichier pour les fichiers traités. Si vous choisissez .jpg ou .jpg2, vous pouvez en outre indiquer la qualité de l&apos;image et donc son taux de compression. Une qualité plus faible donne un fichier plus petit. Pour certains types de fichier, vous pouvez aussi choisir entre des données d&apos;image 8 bits et 16 bits.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Choisissez un préréglage créé avec Velmora ou RIR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Affiche une description détaillée des filtres gérés, définis par le paramètre de cadre.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>Actualiser la liste des préréglages</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>Cliquer pour ouvrir l&apos;application</translation>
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
        <translation>Préréglage de dossier surveillé</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>Un préréglage de dossier surveillé est un ensemble de vos paramètres et outils favoris, que vous pouvez exporter du logiciel de numérisation Velmora ou du logiciel Velmora RIR avec la commande «&#xa0;Exporter comme préréglage de dossier surveillé&#xa0;» du menu «&#xa0;Cadre&#xa0;». Choisissez un préréglage dans la liste déroulante pour que votre dossier surveillé l&apos;applique automatiquement.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>Si vous n&apos;avez pas encore créé votre propre préréglage de dossier surveillé ou si vous souhaitez en créer un nouveau, cliquez sur les icônes Velmora ci-dessous pour lancer Velmora ou Velmora RIR et préparer un nouveau préréglage.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>Vous pouvez laisser ce Setup-Navrel ouvert et actualiser la liste en cliquant sur le bouton «&#xa0;Recharger&#xa0;» à côté après avoir exporté le nouveau préréglage.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution&#xa0;; elle est mise au premier plan.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Application démarrée</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>Impossible de démarrer l&apos;application. Veuillez consulter le fichier journal.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>Choisir une optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismes d&apos;image</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>Optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>L&apos;optimisation automatique de l&apos;image optimise vos images en ce qui concerne les hautes lumières, les ombres et la luminosité.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>Vous pouvez choisir un préréglage d&apos;optimisation général («&#xa0;Auto&#xa0;») avec ou sans suppression de la dominante (CCR), adapté à la plupart des usages, ou l&apos;un des préréglages d&apos;optimisation pour des situations typiques dans la liste déroulante ci-dessous.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>Ce Setup-Navrel vous guide dans la configuration d&apos;un nouveau dossier surveillé.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>Dans les étapes suivantes, vous saisirez un nom et une description pour votre dossier surveillé. Vous indiquerez quatre dossiers différents, qui serviront de dossier source, de dossier de destination, de dossier d&apos;erreurs et de dossier d&apos;archive.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>Les images placées dans le dossier source sont automatiquement ajustées selon vos paramètres. Les fichiers traités sont déplacés dans le dossier de destination. De plus, les images originales sont déplacées du dossier source vers le dossier d&apos;archive en guise de sauvegarde. Les fichiers qui ne peuvent pas être traités sans erreur sont déplacés dans le dossier d&apos;erreurs.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>Enfin, vous choisirez les outils et paramètres d&apos;optimisation à appliquer à vos images.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>Démarrer/Arrêter</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Dossier d&apos;erreurs</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Dossier d&apos;archive</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>Cliquez pour démarrer ou arrêter le traitement des fichiers dans le dossier surveillé correspondant</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>État de traitement du dossier surveillé&#xa0;: en pause, surveillance ou traitement</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nom du dossier surveillé</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>Préréglage du dossier surveillé</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>Priorité du dossier surveillé&#xa0;; les nouvelles tâches entrantes sont planifiées selon les priorités des dossiers surveillés.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>Dossier source du système de fichiers local dans lequel les fichiers entrants sont surveillés. Cet attribut est obligatoire.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>Dossier de destination du système de fichiers local dans lequel les fichiers traités sont enregistrés. Cet attribut est obligatoire.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>Dossier d&apos;erreurs du système de fichiers local dans lequel les fichiers sont déplacés si le traitement a échoué.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>Dossier d&apos;archive du système de fichiers local dans lequel les fichiers sont déplacés après un traitement réussi.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;Manquant&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>Le dossier surveillé n&apos;est pas valide&#xa0;:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>Setup-Navrel du dossier surveillé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>Le dossier %1 n&apos;existe pas et n&apos;a pas pu être créé. Vérifiez que vous disposez d&apos;un accès en écriture à ce dossier et réessayez, ou choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>Le dossier source est le dossier que le dossier surveillé contrôle pour détecter les fichiers entrants.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>Le dossier surveillé utilise quatre dossiers %1différents%2. Veuillez indiquer un dossier source que le dossier surveillé contrôlera pour détecter les images entrantes à traiter. Plusieurs dossiers surveillés peuvent contrôler le même dossier source.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Cliquez sur l&apos;icône de dossier pour sélectionner un dossier ou en créer un nouveau. Les dossiers source, de destination, d&apos;archive et d&apos;erreurs doivent être différents.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Premiers pas pour créer un dossier surveillé</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Utilisez le Setup-Navrel qui vous guide pas à pas dans la création d&apos;un dossier surveillé, ou </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1&#xa0;: cliquez sur le bouton Ajouter pour créer une nouvelle entrée de dossier surveillé dans le tableau</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2&#xa0;: saisissez un nom de dossier surveillé dans le champ «&#xa0;Nom&#xa0;»</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3&#xa0;: facultatif&#xa0;: saisissez une description dans le champ «&#xa0;Description&#xa0;»</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4&#xa0;: facultatif&#xa0;: cliquez sur le bouton Actualiser et choisissez un paramètre de cadre</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (créé dans Varnel) dans le menu «&#xa0;Paramètres de cadre&#xa0;»</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     ou</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     ouvrez les onglets CMS et Exporter pour d&apos;autres paramètres</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5&#xa0;: facultatif&#xa0;: choisissez une priorité dans le menu «&#xa0;Priorité&#xa0;»</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6&#xa0;: créez et indiquez les dossiers source et de destination</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7&#xa0;: créez et indiquez les dossiers d&apos;erreurs et d&apos;archive</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8&#xa0;: cliquez sur le bouton Enregistrer en bas à droite pour créer votre dossier surveillé</translation>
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
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>La configuration minimale de votre nouveau dossier surveillé est terminée. Deux étapes facultatives vous permettent de modifier le type de fichier ou la taille de sortie. Si vous ignorez ces paramètres, le type de fichier, la taille de sortie et la résolution restent inchangés. Terminez la configuration de votre dossier surveillé avec le bouton «&#xa0;Terminé&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>Éditeur de profils</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Étape 1 sur 2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>Impression de la mire neutre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>Toutes les mires (par défaut)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>Éditeur de profils</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Étape 2 sur 2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>Ajuster le profil</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>Ouvrir une image d&apos;exemple</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Noms des profils</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>Désactiver le profil</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>Activer le profil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>Voulez-vous vraiment supprimer les profils ICC sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>Certains des profils sélectionnés n&apos;ont pas pu être supprimés&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>Mire de test</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>Éditeur de profils</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>Pas&#xa0;:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>Enregistrer le profil ICC modifié</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le profil modifié.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>Le profil n&apos;a pas été modifié.
Voulez-vous vraiment quitter l&apos;édition&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>Annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Erreur dans FindFrame</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>Erreur dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>Erreur dans FindFrameIT8</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>Aucun code-barres disponible</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>Type de mire incorrect</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>Type de mire IT8 incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>Le code-barres détecté ne correspond pas au type de mire choisi. Veuillez relancer le calibrage.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>Types de mire différents</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>Type de mire IT8 différent&#xa0;!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>Le code-barres détecté est différent&#xa0;! Veuillez relancer le calibrage avec des mires portant le même code-barres.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Erreur dans la référence</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Erreur dans la mire</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Erreur dans la mesure</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Erreur dans l&apos;homogénéité des plages</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>Erreur dans la linéarité des gris</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>Erreur dans l&apos;homogénéité moyenne des plages</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>Erreur dans CreateICC</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta E trop élevé</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Erreur dans SaveICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Erreur dans ActivateICC</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>Enregistrer le profil ICC sous&#xa0;:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>Tous les profils (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Saisie non valide</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>Certains caractères de la saisie «&#xa0;%1&#xa0;» ont été remplacés.
Le résultat serait «&#xa0;%2&#xa0;».
Êtes-vous d&apos;accord&#xa0;?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>Caractères autorisés&#xa0;: lettres normales en majuscules et minuscules, chiffres, _, ., +, -, espace, ( et ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>Nom de profil ICC trop long</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>Veuillez choisir un nom de fichier de 40 caractères au maximum.
Le nom choisi «&#xa0;%1&#xa0;» compte %2 caractères (suffixe compris).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>Ce profil ICC existe déjà&#xa0;!
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 auto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>Calibrage IT8</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>ou</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Veuillez cliquer sur le bouton «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Prénumérisation</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>Rechercher la mire IT8</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>troisième</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>Zoom sur la %1 diapositive</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>Cliquez sur le bouton «&#xa0;Démarrer&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Veuillez ajuster le cadre de numérisation comme indiqué.
Cliquez ensuite sur le bouton «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>Rechercher l&apos;orientation IT8</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>Lecture du code-barres</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Recherche du fichier de référence</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>Veuillez remplacer la page de mire de calibrage actuelle par la diapositive %1 et cliquer sur le bouton «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Créer le profil ICC</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>le fichier se termine avant sa dernière ligne</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;Aucun&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>Masquer les courbes</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Afficher les courbes</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>Afficher RVB</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Afficher CMJ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>pouce</translation>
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
        <translation>point</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode couleur</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>Mode RIR</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Mode Kodachrome</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>Mode négatif</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>Entrée &lt;html&gt;&amp;#8594;&lt;/html&gt; Interne</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>Interne &lt;html&gt;&amp;#8594;&lt;/html&gt; Moniteur</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>Interne &lt;html&gt;&amp;#8594;&lt;/html&gt; Sortie</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>Chemin de l&apos;entrée</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>Chemin de l&apos;interne</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>Chemin du gris</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Sortie/Imprimante</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>Chemin de la sortie/imprimante</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrie rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrie abs.</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incorporer le profil ICC</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Profil à incorporer</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>Chemin du profil à incorporer</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Paramètres de l&apos;image</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>Limite noir - Rouge</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>Limite noir - Vert</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>Limite noir - Bleu</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>Limite noir - Cyan</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>Limite noir - Magenta</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>Limite noir - Jaune</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>Limite blanc - Rouge</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>Limite blanc - Vert</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>Limite blanc - Bleu</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>Limite blanc - Cyan</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>Limite blanc - Magenta</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>Limite blanc - Jaune</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>Min rouge</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>Min vert</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>Min bleu</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>Min cyan</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>Min magenta</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>Min jaune</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>Max rouge</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>Max vert</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>Max bleu</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>Max cyan</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>Max magenta</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>Max jaune</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compression de l&apos;espace colorimétrique</translation>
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
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Suppression de la dominante</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>plus terne</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>plus chaud</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>plus froid</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>moins de magenta</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>plus de magenta</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>plus de rouge</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>plus de cyan</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>plus de bleu ciel</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>plus de vert</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>plus de bleu</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>plus d&apos;orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>Niveau de rayon</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Largeur des ombres</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite sombre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Suraccentuation</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Accentuation sombre</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Accentuation clair</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>Mode de correction</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Taille des défauts</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>Trame (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>Conserver le texte</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Gamma de sortie</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>Luminosité rouge</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>Luminosité vert</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>Luminosité bleu</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>Contraste rouge</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>Contraste vert</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>Contraste bleu</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>Tons moyens rouge</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>Tons moyens vert</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>Tons moyens bleu</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>Impossible d&apos;obtenir la liste des processus et des filtres</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (calque %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (calque %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (calque %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Ombres douces</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>Type de défaut</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>«&#xa0;Traiter tous les défauts&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>«&#xa0;Traiter les défauts noirs&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>«&#xa0;Traiter les défauts blancs&#xa0;»</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>Matrice de couleurs 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>Matrice de couleurs 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>Valeurs de luminance</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>Pondération bleu</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>Pondération vert</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>Pondération rouge</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>Points de base rouge (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>Points de base vert (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>Points de base bleu (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>Points de base cyan (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>Points de base magenta (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>Points de base jaune (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>Points de base neutres (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>Points de base (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>Enregistrer... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Impossible d&apos;écrire le PDF.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>Enregistrer comme image... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Impossible d&apos;obtenir l&apos;URL de la vidéo</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora n&apos;a pas pu obtenir l&apos;URL correcte de la vidéo de démarrage.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Vous pouvez regarder la vidéo sur&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>Version du format de fichier</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>Identifiant de service</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>Numéro d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID du produit</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>Priorité d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>Heure d&apos;envoi</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>Identifiant ARM</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>Version ARM</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>Référence du type d&apos;objet</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>Référence d&apos;attribut d&apos;objet</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>État d&apos;édition</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>Mise à jour éditoriale</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>Urgence</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>Référence du sujet</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>Catégorie supplémentaire</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>Identifiant de rubrique</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>Code du lieu du contenu</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>Nom du lieu du contenu</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Date de publication</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Heure de publication</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Heure d&apos;expiration</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>Instructions spéciales</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>Action conseillée</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>Service de référence</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>Date de référence</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Numéro de référence</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>Heure de création</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>Date de création numérique</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>Heure de création numérique</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>Programme d&apos;origine</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>Cycle de l&apos;objet</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>Titre de l&apos;auteur</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>Sous-lieu</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>Province/État</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Code du pays</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Nom du pays</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>Référence de transmission d&apos;origine</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>Mention de copyright</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>Résumé de la légende</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>Rédacteur</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>Légende tramée</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>Orientation de l&apos;image</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>Identifiant de langue</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>Gestionnaire de travaux</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>Actions du travail</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Ouvrir un travail</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Créer un nouveau travail</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Enregistrer le travail</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>Réinitialiser les paramètres du travail en cours</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>Supprimer les entrées sélectionnées</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>Liste des travaux actuellement chargés</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>Annuler le traitement du travail en cours</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>Annuler le chargement du travail</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>Annuler l&apos;enregistrement du travail</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Pour désactiver cet outil et fermer sa boîte de dialogue, attendez la fin du travail en cours ou annulez-le.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Désactiver cet outil et fermer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>Charger un travail</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>Aucun travail à charger</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>Travail en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora ne trouve pas le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora ne trouve pas tous vos fichiers&#xa0;!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Ne supprimez ni ne renommez de fichiers après les avoir ajoutés au gestionnaire de travaux. Si vous avez renommé ou supprimé des fichiers, annulez vos modifications et réessayez, ou recommencez depuis le début.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>Tous les paramètres de filtre</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>Appliquer les automatismes d&apos;image</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>Copier les dimensions de numérisation</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>Inclure le chemin de sortie</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>Inclure le nom du fichier de sortie</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>Inclure la résolution</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>Détection des cadres</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>Inclure l&apos;orientation de l&apos;image</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>Format de couleur et profondeur</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>Extraire %1 Appliquer</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>Sélectionner et appliquer les paramètres</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>Si activé, ce paramètre de filtre sera copié</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>Aucun filtre disponible</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>Si activé, tous les filtres seront copiés</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Mode Kodachrome</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>Mode négatif</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>Mode positif</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, le type de support photographique sera copié</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, le format de couleur et la profondeur seront copiés</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, la détection des cadres sera appliquée après le chargement de l&apos;image</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, les automatismes d&apos;image seront appliqués après le chargement ou la numérisation de l&apos;image</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, l&apos;orientation de l&apos;image sera copiée</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, les dimensions de numérisation seront copiées</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, les paramètres de résolution de numérisation seront copiés</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, le chemin de sortie sera copié</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>Si activé, le nom du fichier de sortie sera copié</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>Coller les paramètres du travail</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>Sélectionnez au moins une entrée de travail.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Cadre n°</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden connecté&#xa0;:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Aucune connexion
Taskwarden établie</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Surveillance iOS du gestionnaire
de travaux désactivée</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Chargement des profils Tonaquist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>L&apos;aide de Velmora se trouve dans l&apos;aide en ligne du programme (menu Aide).
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>Contact du support : utilisez la demande d&apos;assistance du menu Aide du programme, qui envoie ce fichier avec elle.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>Ce fichier contient des informations destinées à l&apos;équipe de support. Vous pouvez en supprimer toute partie que vous ne souhaitez pas partager avant de l&apos;envoyer.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>Dimensions de l&apos;image</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>Densitomètre</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> Aperçu</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> Paramètres</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>Navigateur</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Traités</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>Démarrer tous les dossiers surveillés</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>Arrêter tous les dossiers surveillés</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Ouvre le Setup-Navrel, qui vous guide pas à pas dans la création d&apos;un nouveau dossier surveillé.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>Ajouter un nouveau dossier surveillé&#xa0;; désélectionne le dossier surveillé sélectionné et efface ses attributs pour saisir de nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>Supprimer les dossiers surveillés sélectionnés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>Copier les dossiers surveillés sélectionnés</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nom du dossier surveillé</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Description du dossier surveillé</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Choisissez un préréglage créé avec Velmora ou RIR</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>Affiche une description détaillée des filtres gérés définis par le paramètre de cadre.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>Actualiser la liste des préréglages si vous avez créé un nouveau préréglage de paramètres</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Priorité du dossier surveillé&#xa0;; les dossiers surveillés de priorité plus élevée sont traités avant ceux de priorité plus basse</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Dossier source que le dossier surveillé doit contrôler pour détecter les fichiers entrants</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>Dossier de destination dans lequel le dossier surveillé doit enregistrer les fichiers traités</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Dossier d&apos;erreurs</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>Dossier d&apos;erreurs dans lequel le dossier surveillé doit déplacer le fichier original si le traitement a échoué</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Dossier d&apos;archive</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>Dossier d&apos;archive dans lequel le dossier surveillé doit déplacer les fichiers originaux après le traitement</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>Enregistrer les attributs modifiés dans le dossier surveillé</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>Profil d&apos;entrée par défaut</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>Préférer l&apos;incorporé</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Profil de sortie</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismes d&apos;image</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>Détection des cadres</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>Renommer le fichier en&#xa0;:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>Limiter la taille du fichier</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Indiquer la résolution de sortie</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Modifier la hauteur des lignes pour des vignettes plus grandes</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Créer, modifier ou supprimer des dossiers surveillés</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Voir les traitements des dossiers surveillés en cours</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Voir les traitements des dossiers surveillés terminés</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Modifier les préférences de l&apos;application Kelvara</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrie rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrie abs.</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>Un nouveau paramètre de cadre a été trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>%1 nouveaux paramètres de cadre ont été trouvés&#xa0;!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>Aucun nouveau paramètre de cadre n&apos;a été trouvé et aucun paramètre existant n&apos;a été supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>Un paramètre de cadre a été supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>%1 paramètres de cadre ont été supprimés.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>Paramètres de cadre rechargés&#xa0;!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>Masque la partie inférieure de la fenêtre contenant les attributs détaillés du dossier surveillé sélectionné.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>Affiche la partie inférieure de la fenêtre contenant les attributs détaillés du dossier surveillé sélectionné.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Sélectionnez une langue</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Exécuter en arrière-plan</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>Si activé, le dossier surveillé continue de fonctionner même si l&apos;interface utilisateur est fermée. L&apos;interface peut être rouverte en cliquant sur l&apos;icône du dossier surveillé dans la zone de notification.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>Si activé, le dossier surveillé démarre automatiquement au démarrage de votre ordinateur</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>Durée de l&apos;animation</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Règle la vitesse d&apos;animation des panneaux ancrables. Le curseur règle la durée de l&apos;animation entre 1 seconde (lente) et 0 seconde (rapide, sans animation).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Règle la vitesse d&apos;animation de plusieurs éléments de l&apos;interface utilisateur. Le curseur règle la durée de l&apos;animation entre 1 seconde (lente) et 0 seconde (rapide, sans animation).</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>Conserver les anciennes entrées dans la base de données</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>Nombre de jours pendant lesquels les anciennes entrées des fichiers traités sont conservées dans la base de données. Une valeur de 0 signifie qu&apos;elles sont conservées indéfiniment.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>pendant </translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>indéfiniment</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Nombre de jours pendant lesquels les anciennes entrées des fichiers traités sont conservées dans la base de données.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>Commencer le traitement des fichiers triés par</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>Au démarrage, un dossier surveillé analyse son dossier source. La liste des fichiers image actuels est triée selon la valeur choisie dans le menu, puis traitée.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>Définir l&apos;application de visualisation des images</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>Veuillez sélectionner une application pour afficher les fichiers image&#xa0;; sinon, la visionneuse d&apos;images par défaut sera utilisée.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visionneuse d&apos;images par défaut&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>Ouvrir une boîte de dialogue pour choisir une application</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>Cliquez pour ouvrir la visionneuse d&apos;images définie</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>Tester avec une image</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>Supprimer les paramètres de cadre sélectionnés</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>Supprimer les paramètres de cadre marqués</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>Sélectionner le paramètre de cadre à supprimer</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...masque en cours </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>Masque_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;Nouveau masque polygonal&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;Nouveau masque de tracé&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;Nouveau masque au pinceau&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;Modifier&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;Inverser&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;Déplacer&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;Ajouter&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;Soustraire&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;Supprimer&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;Aucune action&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>Non connecté au serveur</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>Impossible d&apos;ouvrir la vidéo. Le fichier vidéo est introuvable sur le disque. Velmora n&apos;est pas autorisé à télécharger le fichier.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>Réduire cet outil pour n&apos;afficher qu&apos;une entrée</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>Rendre à la boîte de dialogue de cet outil sa taille d&apos;avant la réduction</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Désactiver cet outil et fermer la boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Demande d&apos;assistance Velmora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Veuillez saisir une brève description de votre problème et cliquer sur «&#xa0;Envoyer la demande&#xa0;».&lt;/p&gt;&lt;p&gt;Vos préférences et données de journal sont jointes pour l&apos;analyse par l&apos;assistance. Toutes les données sont transmises par une connexion chiffrée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Choix de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>Adresse e-mail&#xa0;: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>Confirmer l&apos;adresse e-mail&#xa0;: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>Numéro de ticket (facultatif)&#xa0;: </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>Décrivez votre problème ici&#xa0;: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>Réinitialiser les préférences</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>Échec du transfert des données</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>Veuillez confirmer votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>Veuillez saisir un numéro de ticket valide ou décrire votre problème dans le champ de texte correspondant.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Veuillez saisir un numéro de ticket valide ou laisser ce champ vide.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>Fichiers de journal et de préférences introuvables&#xa0;! Veuillez contacter notre assistance.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora n&apos;a pas pu ouvrir l&apos;archive des préférences. Veuillez contacter notre assistance.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora n&apos;a pas pu transférer les données requises.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Veuillez contacter notre assistance si ce message d&apos;erreur réapparaît.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>Données transmises avec succès</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora a transmis les données requises avec succès.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>Cette boîte de dialogue peut être fermée.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>Une erreur SSL s&apos;est produite</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora n&apos;a pas pu établir une connexion sécurisée
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>avec le serveur. Les erreurs SSL suivantes
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>se sont produites&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>Légende&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>Champ de texte pour la description de l&apos;image</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>Rédacteur de la légende&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>Champ de texte pour le nom de l&apos;auteur des données IPTC</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>Champ de texte pour le titre de l&apos;image</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>Instructions spéciales&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>Champ de texte pour les instructions spéciales</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>Champ de texte pour le nom de l&apos;auteur de l&apos;image</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>Titre de l&apos;auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>Champ de texte pour le titre que l&apos;auteur a donné à son image</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crédits&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>Champ de texte pour les crédits, généralement le photographe et l&apos;agence photo</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>Champ de texte pour le premier éditeur de cette image</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nom de l&apos;objet&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>Champ de texte pour le nom formel de cette image, souvent le nom du fichier</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Date de création&#xa0;:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>Sélectionner la date de création</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>Champ de texte pour la ville de création</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>Province/État&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>Champ de texte pour la province ou l&apos;État de création</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Nom du pays&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>Champ de texte pour le pays de création</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>Référence de transmission d&apos;origine&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>Champ de texte pour le lieu d&apos;où l&apos;image a été transmise à l&apos;origine</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>Mention de copyright&#xa0;:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>Champ de texte pour les mentions de copyright telles que l&apos;année, la protection totale ou partielle, le nom du titulaire des droits, etc.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>Description de l&apos;image</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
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
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>Choisir «&#xa0;aujourd&apos;hui&#xa0;» comme date de création</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>Saisissez des mots-clés ou des expressions clés et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>Liste des mots-clés décrivant cette image</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>Ajouter un mot-clé</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>Sélectionnez un mot-clé, saisissez un nouveau mot-clé et cliquez sur ce bouton pour le remplacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>Supprimer un mot-clé sélectionné</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>Longueur max. atteinte</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les valeurs IPTC.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>Le fichier est trop volumineux pour des valeurs IPTC.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>Le fichier ne contient aucune valeur IPTC.</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>Définir la qualité de l&apos;image&#xa0;; une qualité plus élevée donne un fichier plus volumineux</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Sélectionner un facteur de qualité prédéfini</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Facteur de qualité en pourcentage</translation>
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
        <translation>Compression JPEG standard</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>Baseline (optimisé)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>Optimiser la compression pour un petit fichier&#xa0;; le fichier peut s&apos;ouvrir un peu plus lentement</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressif</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Optimiser la compression pour le web&#xa0;; le fichier peut être un peu plus volumineux</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>Avec perte</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>Sélectionnez le type de compression</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>Sélectionnez le type de compression</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>Définir la compression par la qualité&#xa0;; une qualité plus élevée donne un fichier plus volumineux</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Sélectionner un facteur de qualité prédéfini</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Facteur de qualité en pourcentage</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>Définir la compression par le taux&#xa0;; un taux plus faible donne un fichier plus volumineux</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>Définir la compression par la taille du fichier&#xa0;; un fichier plus petit donne une qualité d&apos;image moindre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>Taille de fichier estimée</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
</context>
<context>
    <name>CqvOrvalink</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>Paramètres du magasin</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>Position actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>Nombre maximal de diapositives&#xa0;:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>Magasin rotatif</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>Diapositives à numériser</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>Nombre de diapositives à numériser depuis la position actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>Numériser de la position jusqu&apos;à la fin du magasin&#xa0;:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>Numériser une sélection de diapositives (p. ex. 1,3,5-12)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>Numérisation d&apos;ensemble terminée</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>Imprimé par</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>Encres</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* La gestion des couleurs «&#xa0;Entrée -&gt; Interne&#xa0;» est désactivée&#xa0;!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* Le profil d&apos;entrée n&apos;est pas défini.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* Vous utilisez le profil d&apos;entrée standard. Optimisez le résultat avec un calibrage IT8 individuel du scanner.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* Le profil interne n&apos;est pas défini.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* Le profil interne devrait être réglé sur AdobeRGB (1998).
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>Vos paramètres de gestion des couleurs ne semblent pas idéaux pour un calibrage d&apos;imprimante.
Pour des résultats optimaux, effectuez un calibrage IT8 du scanner et utilisez la mire IT8 Velmora pour originaux opaques.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>Veuillez vérifier «&#xa0;Préférences &gt; CMS&#xa0;»&#xa0;: profil d&apos;entrée, profil interne et ColorMatching.
Message d&apos;erreur détaillé&#xa0;:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>Effectuez maintenant un calibrage IT8 du scanner, ou vérifiez vos paramètres CMS si vous avez déjà calibré votre scanner.
Cliquez sur «&#xa0;Ignorer&#xa0;» pour conserver vos paramètres actuels.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>Calibrer le scanner</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>Numériser à nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Veuillez cliquer sur le bouton «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Veuillez ajuster le cadre de numérisation comme indiqué.
Cliquez ensuite sur le bouton «&#xa0;Démarrer&#xa0;».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Prénumérisation</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>Rechercher la mire de calibrage</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>Récupération de l&apos;image d&apos;aperçu</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>Rechercher l&apos;orientation de la mire de calibrage</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Recherche du fichier de référence</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>Mesure des plages</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>Numérisation &amp; prétraitement réussis.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Créer le profil ICC</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>La création du profil est terminée, le profil est en cours d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>Mire de profilage introuvable&#xa0;! Veuillez placer une mire de profilage valide sur la vitre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>Le nouveau profil ICC d&apos;imprimante a été créé et enregistré.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>Le profil créé n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
Veuillez cliquer sur «&#xa0;Terminer&#xa0;» pour quitter cette boîte de dialogue.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>Les données numérisées et mesurées n&apos;ont pas encore été traitées. Voulez-vous vraiment quitter sans créer de profil ICC&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>Mire introuvable et opération annulée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>La mesure ne correspond pas au résultat attendu. Veuillez vérifier le cache de l&apos;unité pour transparents et le couvercle du scanner, puis réessayer.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>Erreur pendant la prénumérisation.
Veuillez fermer le PrinterProfilingNavrel et vérifier que votre scanner est correctement connecté avant de réessayer.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Erreur dans FindFrame</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>Erreur lors de l&apos;obtention de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>Erreur dans FindFrame PC</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Erreur dans la référence</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Erreur dans la mire</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Erreur dans la mesure</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Erreur dans l&apos;homogénéité des plages</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>Erreur lors de la création du profil.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>Le calibrage de l&apos;imprimante a réussi avec un DeltaE moyen de </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation> et un DeltaE maximal de </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE trop élevé ou négatif (moyen ou maximal).</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>Enregistrement du profil ICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Erreur dans ActivateICC</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Erreur dans SaveICC</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>Une vérification préalable des plages de couleur mesurées ne correspond pas au résultat attendu.
Veuillez placer une ou plusieurs feuilles vierges du papier utilisé pour imprimer la mire sur la vitre, derrière la mire d&apos;imprimante, pour obtenir un fond blanc plus grand, puis réessayez.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>Éditeur de profils</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Navrel de profilage d&apos;imprimante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrie rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrie abs.</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Désactivez la gestion des couleurs dans le pilote d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>Activez la gestion des couleurs dans le pilote d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>Envoi du travail à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Passer au zoom 1:1 haute qualité, les réglages sont affichés. Les effets de tous les filtres actifs sont calculés pour l&apos;image entière au lieu de la seule zone visible. Déplacer le rectangle de navigation jaune affiche alors immédiatement le résultat. Pour les grandes images, ce calcul peut prendre un certain temps.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>Option d&apos;aperçu automatique à 100 %</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>Charger des paramètres</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer des paramètres</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>Préréglages RwS</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>Enregistrer les paramètres actuels</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>Titre des paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>est protégé par Velmora et ne peut pas être remplacé. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>Un jeu de paramètres portant ce nom existe déjà. Le remplacer&#xa0;? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>Voulez-vous vraiment supprimer ce paramètre&#xa0;?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>Suppression du jeu de paramètres</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>Le jeu de paramètres ne peut pas être supprimé car il est utilisé dans les options Routewise.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>Trop de mots de passe erronés. Prochain essai possible dans %n seconde.</numerusform>
            <numerusform>Trop de mots de passe erronés. Prochain essai possible dans %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>Réinitialisation du logiciel</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>Tous les fichiers de paramètres QV8 ont été supprimés.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>Certains fichiers de paramètres QV8 n&apos;ont pas pu être supprimés.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>Charger des préférences</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>Vos préférences actuelles seront remplacées.
Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>Impossible de charger les préférences.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>Ces préférences ne sont pas prises en charge par cette version.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>Préférences chargées avec succès.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Le fichier %1 a été refusé : %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>Prénumérisation</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>Numérisation de l&apos;image</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Numérisation de l&apos;image Deepstack</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>Numérisation infrarouge</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
        <translation>Avant d&apos;utiliser l&apos;outil tampon, définissez une zone source en maintenant la touche </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> enfoncée et en cliquant dans la fenêtre d&apos;aperçu.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>Aucune source de clonage sélectionnée</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>Veuillez choisir un autre nom pour ce masque.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>Nom du masque&#xa0;:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>Le nom saisi n&apos;est pas un nom de masque valide.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>Le nom choisi appartient à un masque QLRx et ne peut pas être remplacé.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>Le nom choisi appartient à un masque iQLR et ne peut pas être remplacé.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>Le nom saisi est déjà utilisé par le masque d&apos;un autre outil.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>Ce nom de masque existe déjà&#xa0;!
Remplacer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora ne trouve pas le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora ne trouve pas tous vos fichiers&#xa0;!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Ne supprimez ni ne renommez de fichiers après les avoir ajoutés au gestionnaire de travaux. Si vous avez renommé ou supprimé des fichiers, annulez vos modifications et réessayez, ou recommencez depuis le début.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>Ne supprimez ni ne renommez de fichiers après les avoir ajoutés à la zone d&apos;aperçu. Si vous avez renommé ou supprimé des fichiers, annulez vos modifications et réessayez.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>Charger le dernier travail enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>Voulez-vous charger le dernier travail enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>État du scanner</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Un aperçu Deepstack est demandé
mais il n&apos;y a pas assez d&apos;images d&apos;entrée.

Voulez-vous lancer une nouvelle prénumérisation maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>Le cadre de numérisation que vous allez numériser dépassera la taille de fichier recommandée.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>Au moins un des cadres de numérisation que vous allez numériser dépassera la taille de fichier recommandée.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>Poursuivre la numérisation</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>Voulez-vous poursuivre la numérisation&#xa0;?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>Cette action peut causer des problèmes de mémoire susceptibles de faire planter Velmora et l&apos;application hôte.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement&#xa0;!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Dossier introuvable.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>Veuillez vérifier le nom du dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>Avertissement&#xa0;: le dossier </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>Avertissement&#xa0;: le nom de fichier </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>État du traitement</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>La connexion avec votre scanner a été perdue.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>Veuillez vérifier le câble de données et l&apos;alimentation.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>Le scanner doit être calibré.
Veuillez placer la règle de calibrage sur votre scanner et recommencer.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>Échec de la connexion au scanner.
Veuillez vérifier le câble USB.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>Veuillez retirer le cache blanc du couvercle du scanner pour numériser des diapositives ou des bandes de film.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>Veuillez d&apos;abord insérer le porte-film, puis appuyer sur le bouton de numérisation ou d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>Veuillez insérer le porte-film et recommencer en lançant la prénumérisation.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>Porte-film manquant&#xa0;!
En mode transparent, veuillez utiliser l&apos;un des porte-films fournis avec le scanner.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>Erreur&#xa0;: impossible de vérifier l&apos;état.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>Erreur&#xa0;: le calibrage du scanner a échoué (délai dépassé).</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>Numérisation par lots terminée avec succès.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>Échec de la numérisation.
Film introuvable.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>Échec de la numérisation. Veuillez vérifier le porte-film et le support, puis réessayer.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>Veuillez retirer le porte-film pour le calibrage du scanner.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora exige certaines conditions CMS pour une épreuve écran valable. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Veuillez définir les éléments suivants dans les préférences pour obtenir une épreuve écran (SoftProof) de votre image&#xa0;:&lt;/p&gt;&lt;p&gt;* Entrée → Espace de travail&lt;/p&gt;&lt;p&gt;* Espace de travail → Moniteur&lt;/p&gt;&lt;p&gt;* Espace de travail → Sortie&lt;/p&gt;&lt;p&gt;* Profil d&apos;entrée&lt;/p&gt;&lt;p&gt;* Profil de sortie&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Ouvrir les préférences</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>L&apos;exposition automatique activée rendra invalide le profilage IT8 utilisé.&lt;br&gt;La gestion des couleurs «&#xa0;Entrée -&gt; Espace de travail&#xa0;» sera également désactivée.</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>Décaler l&apos;image vers la gauche</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>Décaler l&apos;image vers la droite</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>Échec de la numérisation.
Le film est introuvable ou la bande de film est trop longue (taille maximale&#xa0;: 6 images 35 mm).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>Échec de la numérisation.
Le film est introuvable ou le volet arrière est fermé.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>Une erreur s&apos;est produite lors de la lecture de l&apos;état du scanner.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>Annulation de la numérisation d&apos;ensemble</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>Calibrage CCD&#xa0;: la suppression du fichier existant 120WhiteCaliData.raw a échoué.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>Veuillez supprimer le fichier </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> manuellement.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>Le calibrage du scanner a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>Veuillez retirer le porte-film et relancer le calibrage («&#xa0;Outils &gt; Calibrer le CCD...&#xa0;»).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>Le scanner connecté nécessite un calibrage.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>Veuillez retirer le porte-film et cliquer sur OK pour lancer le calibrage automatique.
Vous pouvez lancer le calibrage manuellement avec «&#xa0;Outils &gt; Calibrer le CCD...&#xa0;».</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>Chargement du porte-film.
Velmora 8 va redémarrer.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>Le gain analogique a été</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>désactivé.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>activé.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>Vos modifications ne seront correctement reflétées dans&lt;br&gt;l&apos;aperçu qu&apos;après la prochaine prénumérisation.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>Voulez-vous lancer une nouvelle prénumérisation maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>L&apos;aperçu actuel est trop petit pour obtenir des résultats optimaux&#xa0;!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>Pensez à zoomer et à appliquer de nouveau les automatismes d&apos;image.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>Veuillez insérer un support valide et choisir de nouveau le type de support.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>Le canal supplémentaire du fichier n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour les fichiers temporaires de l&apos;image.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour les fichiers temporaires de l&apos;image %1.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>Infrarouge inutilisé : pas de marque de scan brut</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>L&apos;image infrarouge du fichier n&apos;est pas utilisée : sa note du fabricant ne marque pas le fichier comme un scan brut de ce programme, son répertoire infrarouge peut donc contenir n&apos;importe quoi.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>L&apos;image %1 est trop grande pour l&apos;espace libre du dossier des fichiers temporaires.</translation>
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
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>Correction globale des couleurs</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>Pipette neutre</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>Correction sélective des couleurs</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>Outil tampon</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>Détramage</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>Paramètres de l&apos;image</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - Suppression de la poussière et des rayures</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - Suppression de la poussière et des rayures</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>Numériser le cadre actif sur toutes les images du chargeur actuel</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>Lancer le traitement de tous les cadres</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>Impossible de lancer la numérisation.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>Un ou plusieurs cadres de numérisation dépassent les capacités du scanner et seront ignorés lors de la numérisation, sauf si vous réduisez leur taille ou leur résolution de numérisation.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>Le cadre de numérisation dépasse les capacités du scanner et ne peut être numérisé que si vous réduisez sa taille ou sa résolution de numérisation.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>Limiter les cadres de numérisation</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>Si activé, les cadres de numérisation ne peuvent pas dépasser ce que le scanner peut traiter.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>Mode de numérisation</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>Rot./Miroir</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>Réglage auto</translation>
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
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>Pour utiliser le calibrage d&apos;imprimante, passez en mode de numérisation par réflexion.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Lancer le calibrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>Calibrer le CCD...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>Jeu de cadres</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>Charger un jeu de cadres</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>Supprimer le jeu de cadres</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>Travaux</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>Charger un travail</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>Supprimer le travail</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>Paramètres de cadre</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>Enregistrer les paramètres de cadre</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>Charger des paramètres de cadre</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>Supprimer les paramètres de cadre</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>Détecter les cadres</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>Pipette neutre</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>Retourner, inverser ou faire pivoter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>Rot./Miroir</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>Calib. IT8</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - Fichiers image</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>Sélectionnez le type de support à traiter</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fixer la mise au point</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>Lancer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Lancer le traitement</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>État du traitement</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>État du scanner</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>État du scanner</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>Calibrer la lampe...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>Préparation d&apos;une numérisation grossière pour l&apos;exposition automatique.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>Numérisation grossière terminée.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>Conseil pour la mise au point manuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>Veuillez choisir un point de mise au point présentant suffisamment de détails.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>Film APS</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>Lecture des informations de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>Les images suivantes n&apos;ont pas pu être ouvertes&#xa0;:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>Les images DNG brutes et les images DNG linéaires à compression avec perte ne sont pas prises en charge. Veuillez les convertir au format DNG linéaire sans perte.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Actualisation de l&apos;aperçu...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Rétablir les valeurs par défaut (Maj + clic = supprimer tous les cadres)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>Enregistrer le jeu de cadres actuel</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>Titre du jeu de cadres&#xa0;:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>Un jeu de cadres portant ce nom existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>Enregistrer le travail en cours</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>Veuillez saisir un nom pour le travail en cours&#xa0;:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>Un travail portant ce nom existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>Enregistrer les paramètres de cadre actuels</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>Titre des paramètres de cadre&#xa0;:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>Des paramètres de cadre portant ce nom existent déjà. Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>Ce nom n&apos;est pas valide.
Veuillez utiliser uniquement A-Z, a-z, 0-9 et _.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>Supprimer le jeu de cadres&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>Supprimer le travail&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>Voulez-vous vraiment supprimer ce jeu de cadres&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>Voulez-vous vraiment supprimer ce travail&#xa0;?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>Enregistrer le jeu de cadres actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>Enregistrer le travail en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>Voulez-vous enregistrer le jeu de cadres actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>Voulez-vous enregistrer le travail en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>Exporter le paramètre de cadre actuel comme préréglage de dossier surveillé</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>Nom du préréglage de dossier surveillé&#xa0;:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>Des paramètres Kelvara portant ce nom existent déjà. Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>La suppression du fichier existant %1 a échoué avec le message d&apos;erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>Le travail est vide et ne sera pas enregistré</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>Charger un travail</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>Supprimer le travail</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>Supprimer tous les travaux</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>Ce nom n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>Ce nom n&apos;est pas valide.
Veuillez ne pas utiliser le caractère «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>Enregistrer le travail en cours</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>Veuillez saisir un nom pour le travail en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>Un fichier de travail portant ce nom existe déjà&#xa0;! Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>Impossible d&apos;enregistrer le fichier de travail</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>Supprimer TOUS les travaux&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>Voulez-vous vraiment supprimer TOUS les travaux enregistrés&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>Voulez-vous enregistrer le travail en cours avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>La taille de fichier estimée au format JPEG dépasse 5 Mo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Voulez-vous enregistrer le travail en cours avant de passer à Routewise&#xa0;?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Passer à Routewise&#xa0;?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>Avez-vous choisi le bon porte-film et sélectionné une image dans la vue d&apos;ensemble&#xa0;?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel actif. Cliquez ici pour le désactiver</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel inactif. Cliquez ici pour l&apos;activer</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise actif. Cliquez ici pour le désactiver</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inactif. Cliquez ici pour l&apos;activer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Lancer Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Lancer Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - Retour à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel actif&lt;/b&gt;&#xa0;: il vous guide tout au long de l&apos;acquisition des images.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise actif&lt;/b&gt;&#xa0;: il vous guide tout au long de l&apos;acquisition des images.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Sélectionnez le &lt;b&gt;mode couleur&lt;/b&gt; (profondeur).</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Sélectionnez la &lt;b&gt;source&lt;/b&gt;, la &lt;b&gt;tâche&lt;/b&gt; et le &lt;b&gt;mode couleur&lt;/b&gt; (profondeur).</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>Cliquez sur le bouton &lt;b&gt;«&#xa0;Démarrer&#xa0;»&lt;/b&gt; ou appuyez sur &lt;b&gt;«&#xa0;Entrée&#xa0;»&lt;/b&gt; pour continuer.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Pour quitter le mode Ostrel Navrel, cliquez simplement sur l&apos;icône bleue &lt;b&gt;«&#xa0;Ostrel Navrel&#xa0;»&lt;/b&gt; en haut à gauche. Vous reviendrez à l&apos;interface habituelle.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Pour quitter le mode Routewise, cliquez simplement sur l&apos;icône bleue &lt;b&gt;«&#xa0;Routewise&#xa0;»&lt;/b&gt; en haut à gauche. Vous reviendrez à l&apos;interface habituelle.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>Tutoriel vidéo</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Assistant Ostrel Navrel</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Assistant Routewise</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>Pas d&apos;automatisme</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - Passer à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - Passer à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>Faire une nouvelle prénumérisation&#xa0;?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>Vous avez modifié la géométrie du cadre de numérisation après avoir utilisé des outils de filtre suivants.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
Voulez-vous réinitialiser les outils de filtre suivants&#xa0;?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Terminer Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>Comme vous avez modifié la résolution de numérisation, vous devrez peut-être modifier les paramètres de filtre de l&apos;étape actuelle.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

Voulez-vous vérifier les paramètres avec un aperçu 1:1&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>La lumière infrarouge ne traverse pas les films N/B à forte teneur en halogénure d&apos;argent. iQLR ne fonctionne pas dans ce cas. En savoir plus&#xa0;:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (ne plus avertir)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Annulez les modifications avec le bouton &lt;b&gt;«&#xa0;Réinitialiser&#xa0;»&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;Sélectionnez une partie de l&apos;image en zoomant à &lt;b&gt;100%&lt;/b&gt; pour visualiser l&apos;intensité du filtre.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Cliquez sur &lt;b&gt;«&#xa0;Continuer&#xa0;»&lt;/b&gt; ou appuyez sur &lt;b&gt;«&#xa0;Entrée&#xa0;»&lt;/b&gt; pour poursuivre.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Aperçu&lt;/b&gt; lancé.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Prénumérisation&lt;/b&gt; lancée.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Traitement final&lt;/b&gt; lancé.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Numérisation finale&lt;/b&gt; lancée.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Résolution&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;Faites glisser les bords ou les coins du cadre de numérisation rouge pour ajuster sa taille.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; Sélectionnez la résolution de numérisation.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; Sélectionnez le format de sortie.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Sélectionnez le fabricant, le type et la sensibilité du film.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; La CCR (suppression de la dominante) est active&#xa0;; décochez pour la désactiver.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; Réglez l&apos;exposition et la tolérance (seuil du masque orange) avec les curseurs.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Pipette neutre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; La correction par pipette neutre a déjà été appliquée. Cliquez sur son bouton d&apos;outil pour l&apos;appliquer à nouveau.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Une fois le zoom réglé sur le cadre de numérisation sélectionné, la pipette neutre sera appliquée.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  Sélectionnez l&apos;outil pipette neutre et cliquez sur une zone de l&apos;image qui présente une dominante mais devrait être gris neutre.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correction automatique&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; La correction automatique de l&apos;image a déjà été appliquée. Cliquez sur son bouton d&apos;outil pour l&apos;appliquer à nouveau.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Une fois le zoom réglé sur le cadre de numérisation sélectionné, la correction automatique de l&apos;image sera appliquée.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; La correction automatique de l&apos;image a été appliquée.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Histogramme&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; Une fois le zoom réglé sur le cadre de numérisation sélectionné, définissez les points des ombres, des hautes lumières et des tons moyens avec le curseur sous le graphique.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;Définissez les points des ombres, des hautes lumières et des tons moyens avec le curseur sous le graphique.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;Les points noirs du graphique peuvent être déplacés pour modifier la courbe.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;Les curseurs permettent de modifier les tons moyens et le contraste.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Avertissement&#xa0;:&lt;/b&gt; procédez aux réglages avec prudence. Des mouvements brusques peuvent modifier l&apos;image considérablement.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correction globale des couleurs (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;Déplacez le point noir dans le cercle chromatique ou cliquez sur l&apos;un des champs de couleur hors du cercle pour effectuer des corrections globales des couleurs.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correction sélective des couleurs (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Restaurez l&apos;intensité des couleurs sur toute l&apos;image avec le bouton KVL ou le curseur ci-dessous.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Remplacez, saturez ou désaturez des couleurs individuelles.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;Désaturez les couleurs hors du cercle en les déplaçant vers l&apos;intérieur.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;Saturez ou remplacez une couleur en cliquant dessus dans l&apos;image.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; Déplacez la couleur du centre du cercle vers la couleur souhaitée hors du cercle.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Contrôlez la teinte, la saturation et la luminosité avec les curseurs verticaux.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;Réglez la luminosité de n&apos;importe quelle couleur (ou de son niveau de gris) avec le curseur vertical correspondant.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Révèle plus de détails dans les zones sombres tout en préservant les détails des hautes lumières.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; Contrôlez l&apos;intensité et la taille de l&apos;effet avec les curseurs.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Masque flou (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; Utilisez les curseurs pour régler la force, le rayon et le seuil d&apos;accentuation.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Détramage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;Le détramage reconnaît et élimine la trame utilisée pour imprimer l&apos;image ou le document.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Activez pour éliminer la trame.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Désactivez pour conserver la trame.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;Étend la plage dynamique du scanner et réduit le bruit numérique de l&apos;image.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Cet outil est automatiquement &lt;b&gt;activé&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Désactivez Deepstack en cliquant sur le bouton de la barre d&apos;outils au-dessus de l&apos;image.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin infrarouge (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;Sélectionnez une option dans la liste déroulante et réglez-la avec le curseur correspondant.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;Sélectionnez une option dans la liste déroulante et réglez-la avec le curseur correspondant.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Fichier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Sélectionnez dans la liste déroulante le format du fichier obtenu.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;Attribuez-lui un nom et choisissez le chemin d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>Aucune imprimante par défaut trouvée.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>Pas d&apos;IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>Désolé, ce format de fichier ne permet pas de balises IPTC.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Impossible de démarrer le mode d&apos;archivage unique&#xa0;!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>Certains réglages des fichiers RIR Raw n’ont pas pu être reproduits sur votre système. Vérifiez les détails ci-dessous.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>Le fichier de tâche de %1 est endommagé ou incomplet. Ce qui a pu être lu a été chargé : %2 cadres.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>Ces images de la tâche %1 ne sont pas sur cet ordinateur ; leurs cadres n&apos;ont pas été chargés :</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>un DNG d&apos;un type qui ne peut pas être ouvert</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>Veuillez placer la souris sur la</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>zone d&apos;aperçu pour sélectionner la</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>zone à agrandir ou appuyez sur</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>la touche «&#xa0;Échap&#xa0;» pour annuler.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>Détection des bords de l&apos;image</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>numérisation pour impression</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>Retiré de la file</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erreur d&apos;E/S</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>Erreur de filtre</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>Seul un scanner peut faire une seconde exposition ; désactivez l&apos;exposition multiple pour cette image.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Afficher dans %1</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>Erreur provenant de</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>Sans nom (peut-être endommagé)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Mode Kodachrome&#xa0;:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>Mode positif&#xa0;:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>Sélection du profil</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>Aucun profil incorporé trouvé. Sélectionnez-en un.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profils&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>Numérisation brute</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>Présentation&#xa0;: définie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>Correction rapide&#xa0;: amélioration auto</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>Correction rapide&#xa0;: exposition +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>Correction rapide&#xa0;: exposition +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>Correction rapide&#xa0;: exposition -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>Correction rapide&#xa0;: exposition -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>Correction rapide&#xa0;: protéger les hautes lumières</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>Correction rapide&#xa0;: détails des ombres</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>Réparation&#xa0;: photo sombre</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>Réparation&#xa0;: supprimer la dominante</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>Réparation&#xa0;: supprimer une forte dominante</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>Réparation&#xa0;: supprimer poussière &amp; rayures</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>Réparation&#xa0;: supprimer le grain et le bruit</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>Couleur&#xa0;: restauration des couleurs</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>Couleur&#xa0;: couleur en noir et blanc</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>Couleur&#xa0;: intensité</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>N&amp;B&#xa0;: filtre rouge</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>N&amp;B&#xa0;: filtre vert</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>N&amp;B&#xa0;: filtre bleu</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>N&amp;B&#xa0;: filtre jaune</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>N&amp;B&#xa0;: filtre orange</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Numérisations Ostrel</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>Pas d&apos;automatisme</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>Présentation&#xa0;: TV standard</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>Présentation&#xa0;: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>Présentation&#xa0;: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>E-mail&#xa0;: très petite taille</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>E-mail&#xa0;: petite taille</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>E-mail&#xa0;: taille moyenne</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>E-mail&#xa0;: grande taille</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>E-mail&#xa0;: très grande taille</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>Détramage&#xa0;: journal</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>Détramage&#xa0;: magazine</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>Détramage&#xa0;: tirage d&apos;art</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>Édition&#xa0;: rapide</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>Édition&#xa0;: approfondie</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>Diapositive</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>Source inconnue</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>Sélectionner un fichier de référence</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>Fichiers de référence</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>La valeur renameType indiquée (%1) est hors limites (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>La valeur startIndex indiquée (%1) est hors limites (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>La valeur baseName indiquée (%1) n&apos;est pas un nom de fichier valide</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>Détection des bords de l&apos;image</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>Création de la vignette</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>En attente&#xa0;: le fichier est vide</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>Détecté à</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>Dossiers surveillés actifs et leur contenu</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>Chemin du dossier surveillé</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>État du traitement</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>Nombre actuel de fichiers dans ce dossier surveillé</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>Taille du fichier image original</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>Heure d&apos;ajout de ce fichier image à la file de traitement</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>Passage d&apos;archivage</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>Commande d&apos;archivage unique</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden connecté&#xa0;:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Aucune connexion
Taskwarden établie</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Surveillance iOS du gestionnaire
de travaux désactivée</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espace disque libre&#xa0;:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>Passages d&apos;archivage possibles&#xa0;:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>Lancer le passage d&apos;archivage suivant.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>Arrêter le passage d&apos;archivage en cours.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>Passage d&apos;archivage arrêté par l&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>Passage d&apos;archivage annulé à la suite d&apos;une erreur externe.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>Passage d&apos;archivage terminé.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>Lancement de la prénumérisation %1x</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>En attente de l&apos;enregistrement des données de prénumérisation haute résolution.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>Lancement de la détection des cadres&#xa0;:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>Lancement de la création de %1 cadre(s)</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>Cadres trouvés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>Numérisation et traitement du cadre %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>Le ou les %1 derniers fichiers créés seront supprimés&#xa0;! Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>Mot de passe + ENTRÉE ou ÉCHAP</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>Saisissez le mot de passe et appuyez sur ENTRÉE pour confirmer ou sur ÉCHAP pour annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>Le mot de passe saisi est incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>Un travail d&apos;archivage est en cours&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>Veuillez arrêter le passage d&apos;archivage en cours avant de quitter l&apos;application&#xa0;!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>Tous les traitements du passage d&apos;archivage en cours ne sont pas terminés&#xa0;!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>Veuillez attendre la fin&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItem</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 Mo</translation>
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
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Horodatage de la création finale de l&apos;image</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Pour voir l&apos;image traitée, cliquez sur le symbole de l&apos;œil&#xa0;: elle s&apos;ouvrira dans votre visionneuse d&apos;images habituelle. Vous pouvez aussi cliquer avec le bouton droit sur une entrée de la liste et choisir la commande correspondante.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Modifiez la taille de l&apos;image d&apos;aperçu avec le curseur en bas</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Nom du fichier image traité</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Taille du fichier image traité</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>Afficher dans %1</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>Cliquez sur le symbole %1 pour l&apos;ouvrir. Vous pouvez aussi cliquer avec le bouton droit sur une entrée de la liste et choisir la commande correspondante.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Chemin du dossier dans lequel l&apos;image traitée a été enregistrée</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Horodatage du début de l&apos;action</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>État de l&apos;action. Pour voir l&apos;image traitée, cliquez sur le symbole de l&apos;œil&#xa0;: elle s&apos;ouvrira dans votre visionneuse d&apos;images habituelle. Vous pouvez aussi cliquer avec le bouton droit sur une entrée de la liste et choisir la commande correspondante.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Informations détaillées sur l&apos;action</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Informations sur la progression de l&apos;action</translation>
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
        <translation>Détramage</translation>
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
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>Correction globale des couleurs</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Pipette neutre</translation>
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
        <translation>Outil tampon</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>Filtre inconnu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Point</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>Définir le point de mise au point (cliquez dans le grand aperçu)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>Actualiser l&apos;aperçu pour la valeur de mise au point actuelle</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>Lancer la mise au point automatique du scanner (peut prendre plusieurs secondes)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>Conserver les modifications</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>Quitter la boîte de dialogue sans modification</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>Aperçu de la mise au point</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>Aperçu pour la valeur de mise au point précédente</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>Valeur de mise au point précédente</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>Ajuster la valeur de mise au point actuelle</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>Aperçu pour la valeur de mise au point actuelle</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>Valeur de mise au point actuelle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>Le scanner recherche la mise au point optimale</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>Définir la teinte</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>Définir la saturation</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>Définir la luminance</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>Ce bouton permet de rechercher des mises à jour du logiciel.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>Réinitialise toutes les préférences générales&#xa0;; vos modifications seront perdues.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> Réinitialisation du logiciel </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>Attention&#xa0;: réinitialise le logiciel et supprime vos préférences, y compris les paramètres enregistrés</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>Si vous cochez cette option, les préférences propres à votre scanner seront supprimées lorsque vous continuerez à travailler avec lui. Vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>Supprimer les préférences du scanner</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>Cochez pour rétablir les préférences d&apos;usine</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>Les préférences exportées peuvent être rechargées dans la boîte de dialogue de service.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Charger des préférences</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>Activez pour rendre votre logiciel Velmora visible des applications Taskwarden du même réseau Wi-Fi.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>Saisissez un code PIN à quatre chiffres. Utilisez uniquement des chiffres.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>Afficher le fichier journal.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Ouvrir le fichier journal</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>Travaux</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>Sélectionner les travaux à charger</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>Sélectionner tous les travaux</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>Aucun travail enregistré</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>Cochez la case pour charger la session. Faites glisser un élément pour modifier l&apos;ordre de chargement des sessions.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>Supprimer les travaux sélectionnés</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>Cliquez sur le bouton pour effacer le champ de texte</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>l&apos;adresse %1 n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>aucune réponse en %1 secondes</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>Choisissez la méthode de mise à jour de cette version&#xa0;:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>Installer la mise à jour automatiquement </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>Télécharger les mises à jour, mais me laisser choisir quand les installer</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Cher utilisateur de Velmora, </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>Chargement du contenu depuis Internet...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>Si ce message persiste, il y a un problème avec la connexion</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>Internet et/ou les paramètres du pare-feu.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>Rechercher automatiquement les nouvelles mises à jour</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>à chaque démarrage</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>toutes les semaines</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>tous les mois</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Notes de version&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Chargement des notes de version. Veuillez patienter ...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>Impossible de charger les notes de version.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Une nouvelle version de Velmora est disponible gratuitement&#xa0;!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>Taille des mises à jour pour %1 fichiers&#xa0;: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>Version actuellement installée&#xa0;: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>Nouvelle version&#xa0;: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>Date de publication&#xa0;: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>Aucune mise à jour n&apos;est disponible pour le moment&#xa0;!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Sélectionner un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara est en cours d&apos;exécution&#xa0;; la mise à jour automatique échouera si Kelvara n&apos;est pas arrêté&#xa0;! Faut-il l&apos;arrêter automatiquement&#xa0;?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Arrêt de Kelvara ...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>Les %1 programmes d&apos;installation seront exécutés automatiquement après le téléchargement.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>Veuillez exécuter manuellement les %1 programmes d&apos;installation une fois le téléchargement terminé.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>Remarque&#xa0;: téléchargement de plusieurs fichiers&#xa0;!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Pour mettre à jour Velmora, il faut télécharger des programmes d&apos;installation distincts pour les scanners connectés de différentes classes de modèles.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>le dossier de téléchargement est manquant</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>Téléchargement de %1 %2 sur %3 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>Le fichier téléchargé %1 ne correspond pas à sa somme de contrôle publiée et n&apos;a pas été conservé.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>Impossible d&apos;ouvrir %1 en écriture %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>La mise à jour n&apos;a pas été installée&#xa0;: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>aucune clé de mise à jour n&apos;est configurée.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>&#xa0;: ses paramètres contiennent un caractère de contrôle.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>aucun programme d&apos;installation n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>le programme d&apos;installation n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>Aucune clé de mise à jour n&apos;est configurée&#xa0;: la mise à jour ne peut pas être téléchargée.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas été conservé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>La mise à jour indique un fichier qui n&apos;est pas enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>&#xa0;: le fichier a changé après son téléchargement.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Le serveur de mise à jour n&apos;a pas pu être joint (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>Veuillez vérifier la connexion Internet et le réglage du pare-feu, puis réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>Annuler. Maintenez &lt;ALT&gt; pour annuler toutes les numérisations en attente</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>Filtre en cours de traitement</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Le gestionnaire de travaux Velmora a été annulé.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Le gestionnaire de travaux Velmora a terminé toutes les tâches. Durée&#xa0;: %1h %2m %3s.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>Taille d&apos;icône normale</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>Taille d&apos;icône moyenne</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>Petite taille d&apos;icône</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>Texte visible</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>Texte masqué</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>Transfert des données...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Impossible d&apos;obtenir l&apos;URL de la vidéo</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora n&apos;a pas pu obtenir l&apos;URL correcte
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>de la vidéo de démarrage.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Erreur de lecture de la vidéo de démarrage de Velmora</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora n&apos;a pas pu lire la vidéo de démarrage.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>Cela peut avoir plusieurs causes. La connexion au serveur vidéo a peut-être échoué.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Vous pouvez regarder la vidéo sur&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>Changer de compte utilisateur</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>Réinitialiser les paramètres du compte actuel et se connecter avec d&apos;autres identifiants</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimisé</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>L&apos;image sera mise à l&apos;échelle à 1024 px.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>L&apos;image sera mise à l&apos;échelle à 1920 px.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>L&apos;image sera envoyée dans sa taille réelle, définie dans la boîte de dialogue «&#xa0;Dimensions de l&apos;image&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Demander une assistance en ligne</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>Non connecté au serveur</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>L&apos;assistance en ligne est désactivée. Veuillez contacter votre administrateur système.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Assistance en ligne Velmora</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>Brevets</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Paramètres Taskwarden&#xa0;: permet de surveiller le gestionnaire de travaux sur votre appareil iOS (application Taskwarden requise).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> Pour des raisons de sécurité, vous pouvez définir un code PIN à quatre chiffres.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>Bonjour n&apos;est pas installé sur cet ordinateur. Veuillez installer Bonjour pour utiliser Taskwarden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Charger des préférences</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Préférences QV (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora et Routewise sont des marques de Quillmoor Labs.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>aucun déposé</translation>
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
        <translation>Bienvenue dans Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Concept Routewise</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Concept Routewise</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>Boîte de dialogue de service</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Fonctions exclusives de Velmora</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Lire la vidéo de présentation de Velmora 8</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise guide chaque numérisation de la première prénumérisation au fichier archivé&#xa0;: il propose les paramètres de chaque cadre, les conserve avec le cadre et les applique de nouveau à chaque passage ultérieur, de sorte qu&apos;un film entier reçoit le même soin que sa première image.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Lire la vidéo de présentation de Velmora 8 Routewise</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Source d&apos;image</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>Sélectionner la source d&apos;image</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Sélectionner la langue</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



Démarrer</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Démarrer Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>Dossier actuel</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>Ouvre un sélecteur de fichiers pour ajouter des dossiers à la liste du bas. Les dossiers peuvent aussi être ajoutés par glisser-déposer (drag&amp;drop) sur la zone des vignettes.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>Retirer des dossiers de la liste du bas</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Retirer le dossier</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>Sélectionnez un dossier à ajouter</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>Recréer les vignettes sélectionnées</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>Renommer le fichier sélectionné</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>Ajouter les images sélectionnées au gestionnaire de travaux</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Réinitialiser les données RAW Quorra</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Réinitialiser les données RAW RIR</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>Type RIR</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>Note / Étiquette</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>Dimensions</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailObj</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 Mo</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>Type RIR</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>Nombre de fichiers&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>Calibrage IT8 terminé</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>Cliquez pour fermer la boîte de dialogue et enregistrer le profil ICC.</translation>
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
        <translation>Couche</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>Valeur d&apos;origine</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>Valeur modifiée</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>Cliquer et maintenir pour afficher le point noir</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>Cliquer et maintenir pour afficher le point blanc</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>Cliquer pour définir le point noir</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>Cliquer pour définir le point blanc</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>Basculer entre l&apos;aperçu PixelZoom et OutputRotation</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>Faire pivoter le cadre de numérisation de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>Retourner le cadre de numérisation horizontalement</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>Retourner le cadre de numérisation verticalement</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Échantillon de couleur</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>Position du point de mesure</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>Choisir l&apos;unité de mesure</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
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
        <translation>point</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>Choisir la précision de profondeur de bits affichée</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>Choisir le rayon de l&apos;échantillonneur</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>Choisir le mode colorimétrique</translation>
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
        <translation>Point</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>Choisir le point de mesure</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passer au zoom normal, les réglages ne sont pas visibles</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Passer au zoom 100 %, les réglages sont visibles</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Pas d&apos;aperçu</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Choisir un préréglage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>Conserver le texte (journal)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>Conserver le texte (magazine)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>Trame (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>Choisir le type et la linéature de trame</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>Journal (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>Magazine (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>Impression d&apos;art (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>Définir la linéature en lignes par pouce</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>Régler le niveau de douceur</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>Valeur de douceur</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>Régler le seuil du filtre Conserver le texte ; des valeurs plus élevées conservent plus de texte mais détramant moins</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconnaissance du texte</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>Régler la saturation prise en compte par le filtre Conserver le texte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>Définir le nom du fichier</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Sélectionner un format de fichier</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configurer les options du format</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Définir le chemin du dossier</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Sélectionnez un dossier pour enregistrer vos numérisations</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>Modifier les infos IPTC</translation>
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
        <translation>Sélectionner un format de sortie</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>Sélectionner le format portrait</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>Sélectionner le format paysage</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Sélectionner une résolution prédéfinie</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Définir la résolution</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Sélectionner l&apos;unité de résolution</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Rés.</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Définir la résolution de sortie</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>Verrouiller la taille de sortie</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Résolution de numérisation</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>Résolution de numérisation de sortie</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Ouvre un exemple dans votre navigateur web</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Afficher l&apos;exemple dans le navigateur  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>Ajuster le cadre de numérisation au format de sortie sélectionné</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>Définir la largeur d&apos;entrée</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>Définir la hauteur d&apos;entrée</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>Définir le facteur de zoom en largeur</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>Définir le facteur de zoom en hauteur</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>Conserver des pixels carrés</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>Verrouiller la largeur de sortie</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>Verrouiller la hauteur de sortie</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>Définir la largeur de sortie</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>Définir la hauteur de sortie</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>Sélectionner l&apos;unité de largeur</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue des dimensions</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Rétablir les valeurs par défaut (Maj + clic = supprimer tous les cadres)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>Corriger tous les tons</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>Corriger les quarts de ton (de 12,5 à 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>Corriger les demi-tons (de 25 à 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>Corriger les trois-quarts de ton (de 50 à 87,5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>Déplacez le point noir pour définir la correction globale des couleurs. Pour des corrections fines, cliquez sur l&apos;une des couleurs du cercle extérieur</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>Axe cyan &lt;---&gt; rouge</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>Axe magenta &lt;---&gt; vert</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>Axe jaune &lt;---&gt; bleu</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>Réinitialiser la correction du ou des tons actuels (Alt + clic = tout réinitialiser)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Rétablir les valeurs par défaut (Maj + clic = supprimer tous les cadres)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>Afficher/masquer l&apos;histogramme de sortie</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Sélectionner le type d&apos;histogramme</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>Histogramme de sortie</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>Mode couleur&#xa0;: RVB / CMJ</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Ce canal uniquement</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>Ajustez la courbe en déplaçant les points pleins</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>Champ de saisie pour la valeur 0 %</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>Champ de saisie pour la valeur 12,5 %</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>Champ de saisie pour la valeur 25 %</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>Champ de saisie pour la valeur 37,5 %</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>Champ de saisie pour la valeur 50 %</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>Champ de saisie pour la valeur 62,5 %</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>Champ de saisie pour la valeur 75 %</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>Champ de saisie pour la valeur 87,5 %</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>Champ de saisie pour la valeur 100 %</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>Définir les tons moyens (luminosité effective)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>Tons moyens&#xa0;: (N) normal ou (L) logarithmique</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>Définir le contraste</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>Définir les hautes lumières (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>Définir les ombres (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Définir la luminosité</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Réinitialiser la correction du ou des canaux actuels (Alt + clic = tout réinitialiser)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>Basculer entre l&apos;histogramme d&apos;entrée et de sortie</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Sélectionner le mode couleur&#xa0;: RVB/CMJ</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Ce canal uniquement</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Sélectionner le type d&apos;histogramme</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>Facteur de zoom de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>L&apos;histogramme d&apos;entrée représente actuellement un aperçu réduit de l&apos;image.
Ce bouton prépare et affiche l&apos;histogramme de l&apos;image en taille réelle.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>Définir les ombres, les tons moyens et les hautes lumières</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>Affichage&#xa0;: (N) normal ou (L) logarithmique</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>Valeur de gris</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>Tons moyens&#xa0;: (N) normal ou (L) logarithmique</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>Valeur des tons moyens</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Valeur minimale</translation>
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
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>Ajuster les valeurs minimales et maximales des hautes lumières et des ombres</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>Ajuster la compression minimale et maximale de l&apos;espace colorimétrique</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>Compression minimale de l&apos;espace colorimétrique</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compression de l&apos;espace colorimétrique</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>Compression maximale de l&apos;espace colorimétrique</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Activer/désactiver la suppression de la dominante</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Suppression de la dominante</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>Degré de suppression de la dominante (déclenche le réglage automatique de l&apos;image)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>Degré de suppression de la dominante en pourcentage (uniquement si le réglage automatique de l&apos;image a été utilisé)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Réinitialiser la correction du ou des canaux actuels (Alt + clic = tout réinitialiser)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passer au zoom normal, les réglages ne sont pas visibles</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>Zoom 100 %, afficher les réglages dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Choisir le type de visualisation</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Régler la sensibilité de détection</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Taille des défauts</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Régler la taille des artefacts reconnus comme défauts</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>Ajuster la taille du marquage des défauts pour mieux évaluer la détection des défauts iQLR.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>Utiliser un décalage manuel</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora aligne automatiquement les numérisations normale et infrarouge. Si cette case est cochée, le décalage d&apos;alignement se règle manuellement avec les curseurs ci-dessous.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>Ce curseur règle le décalage horizontal de l&apos;alignement de la numérisation infrarouge : valeurs négatives vers la gauche, valeurs positives vers la droite.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>Ce curseur règle le décalage vertical de l&apos;alignement de la numérisation infrarouge : valeurs négatives vers le haut, valeurs positives vers le bas.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Régler la taille de la gomme</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Paramètres des filtres</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>Afficher/masquer les paramètres des filtres</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>Afficher/masquer les paramètres avancés</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>Dimensions de numérisation</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>Appliquer à la sélection</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>Appliquer les paramètres des filtres aux images sélectionnées du travail actif.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>Les images sélectionnées pour cette action sont marquées d&apos;une étiquette orange à gauche.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à tout</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>Appliquer les paramètres à toutes les images du travail actuel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>N&apos;appliquer aucun paramètre et fermer la boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>Nom du travail</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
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
        <translation>Définir le niveau de gris pour le rouge</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>Définir le niveau de gris pour le jaune</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>Définir le niveau de gris pour le vert</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>Définir le niveau de gris pour le cyan</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>Définir le niveau de gris pour le bleu</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>Définir le niveau de gris pour le magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>Cliquer et maintenir pour l&apos;aperçu RVB</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>Définir les facteurs de mélange RVB</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Édition </translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Aide </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>Basculer le mode couleur RVB/CMJ</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>Valeur source de ce canal</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>Valeur de destination de ce canal</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>Supprimer ce point</translation>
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
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exporter les préférences de Velmora. Les préférences exportées peuvent être rechargées dans la boîte de dialogue de service.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>Définir les options de seuil du point blanc</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>Seuil auto hautes lumières</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Définit, en pour mille, la part des pixels les plus clairs de l&apos;image ignorés lors de la détermination automatique du point blanc. «&#xa0;Niveaux&#xa0;» doit être désactivé</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>Si activé, les pixels situés dans la plage de seuil en pourcentage autour du point blanc sont rendus blancs</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>Définir les options de seuil du point noir</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>Seuil auto ombres</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Définit, en pour mille, la part des pixels les plus sombres de l&apos;image ignorés lors de la détermination automatique du point noir. «&#xa0;Niveaux&#xa0;» doit être désactivé</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>Si activé, les pixels situés dans la plage de seuil en pourcentage autour du point noir sont rendus noirs</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>Définir en pourcentage le décalage du point blanc</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>Décalage des hautes lumières</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>Définir en pourcentage le décalage du point noir</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>Décalage des ombres</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>Options de suppression de la dominante</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Suppression de la dominante</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>Définir la valeur de suppression de la dominante utilisée lors de sa réinitialisation dans la boîte de dialogue Histogramme</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>Activer/désactiver la CCR auto comme filtre de réglage automatique standard. La modification prend effet après le redémarrage de Velmora </translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>Définir la marge intérieure, en pourcentage de la surface de l&apos;image, soustraite de l&apos;image pour le calcul des effets de filtre</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>Marge intérieure auto du cadre</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>Activer/désactiver la marge intérieure auto du cadre. Les modifications prennent effet immédiatement.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>Marquer la partie de l&apos;image utilisée pour les réglages automatiques selon la marge intérieure actuelle du cadre.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Visualiser</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>Les images sombres sont éclaircies automatiquement (par modification de la courbe des tons moyens)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>Réglage auto plus clair</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>Les images claires sont assombries automatiquement (par modification de la courbe des tons moyens)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>Réglage auto plus sombre</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>Activer/désactiver l&apos;optimisation automatique du contraste</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste auto</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>Activer/désactiver la cible fixe MidPip. Si activé, la luminosité est réglée sur la valeur&#xa0;; si désactivé, la luminosité d&apos;origine est conservée</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>Cible fixe MidPip</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>Activer/désactiver le calibrage IT8 automatique. Une mire IT8 Quillmoor Labs est nécessaire pour le calibrage IT8 automatique. Si désactivé, un calibrage IT8 normal peut être effectué</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 auto</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>Activer/désactiver la possibilité de saisir un nom personnalisé pour le profil ICC issu du calibrage IT8</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>Nom de profil ICC personnalisé</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>Si activé, un nouveau dossier est créé sur votre bureau pour le calibrage IT8&#xa0;; il contient de nombreuses images intermédiaires et données de mesure pour une analyse approfondie.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>Journaliser les résultats IT8 intermédiaires</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si activé, un nouveau dossier est créé sur votre bureau pour le calibrage IT8&#xa0;; il contient de nombreuses images intermédiaires et données de mesure pour une analyse approfondie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Détection automatique des cadres lors de la numérisation par lots</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>Agrandir les cadres de numérisation de ce pourcentage, rapporté au plus grand côté de l&apos;image</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>Détection des cadres&#xa0;: marge</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lors de la recherche de cadres sur un porte-film pour bandes, la taille des vues peut varier. Pour un meilleur résultat, vous pouvez indiquer la taille attendue des vues.&lt;/p&gt;&lt;p&gt;Les valeurs valides vont de 15,0 à 80,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>Détection des cadres&#xa0;: taille des vues de la bande</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lors de la recherche de cadres sur un porte-film pour bandes, l&apos;intervalle entre les vues peut varier. Pour un meilleur résultat, vous pouvez indiquer la largeur attendue de l&apos;intervalle.&lt;/p&gt;&lt;p&gt;Les valeurs valides vont de 0,1 à 4,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>Détection des cadres&#xa0;: intervalle entre les vues</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>Appliquer le filtre d&apos;optimisation automatique de l&apos;image sélectionné à chaque nouveau cadre de numérisation.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>Optimisation automatique de l&apos;image par défaut</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activer/désactiver le masque flou automatique pour chaque cadre de numérisation, si disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>Activation automatique du masque flou</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exporter les préférences de Velmora. Les préférences exportées peuvent être rechargées dans la boîte de dialogue de service.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>Sélectionnez une méthode de gestion des couleurs entre le scanner et l&apos;espace colorimétrique interne</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>Entrée → Espace de travail</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>La gestion des couleurs a été désactivée par l&apos;exposition automatique</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>Sélectionnez une méthode de gestion des couleurs entre l&apos;espace colorimétrique interne et le moniteur</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>Espace de travail → Moniteur</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>Espace de travail → Sortie</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>Sélectionnez une méthode de gestion des couleurs entre l&apos;espace colorimétrique interne et le fichier de sortie</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>Sélectionnez un profil couleur de scanner</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Sélectionnez l&apos;espace colorimétrique interne.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>Sélectionnez un profil de gris</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>Sélectionnez un espace colorimétrique de sortie ou un profil d&apos;imprimante</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Sortie/Imprimante</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>Sélectionnez un mode de rendu des couleurs</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>Profils ICC incorporés</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>Activer/désactiver l&apos;incorporation d&apos;un profil ICC dans l&apos;image</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>Profil incorporé</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incorporer le profil ICC</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>Profil ICC qui sera incorporé dans l&apos;image</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Profil à incorporer</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exporter les préférences de Velmora. Les préférences exportées peuvent être rechargées dans la boîte de dialogue de service.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>Sélectionnez un modèle de couleur d&apos;affichage</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Modèle de couleur</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>Sélectionnez une unité de mesure</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>Sélectionnez un rayon en pixels pour le densitomètre</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>Rayon du densitomètre</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>Sélectionnez les paramètres à charger par défaut</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Paramètre par défaut</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>Sélectionnez un facteur pour la prénumérisation haute résolution</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>Prénumérisation haute résolution</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utiliser les données haute résolution pour calculer les histogrammes d&apos;entrée et de sortie. Comme cela exige des calculs supplémentaires sur une très grande quantité de données, l&apos;application peut être ralentie&#xa0;; activez cette option avec prudence.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>Utiliser pour les histogrammes</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>Définir la valeur de gradation gamma</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gradation gamma</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>Définir la valeur gamma attendue dans les fichiers RIR/Quorra</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>Gamma en 48 bits/RIR</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>Utiliser la courbe tonale L*. L&apos;espace colorimétrique interne sera réglé sur ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>Gradation L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Active le flux de travail RIR RAW&#xa0;: les derniers paramètres de filtre sont enregistrés dans le fichier image sans modifier les données de l&apos;image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>Afficher l&apos;image après la numérisation</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>sélectionnez une application pour ouvrir vos numérisations</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>dossier de stockage sélectionné pour les fichiers temporaires</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>Les fichiers temporaires seront enregistrés dans</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>sélectionnez un dossier pour enregistrer les fichiers temporaires</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>Quantité maximale de mémoire utilisée pour les images.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>Limite de RAM (Mo)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>Ajuster la limite de RAM automatiquement</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>Les boîtes de dialogue des outils du préréglage choisi seront affichées, quels que soient les réglages des outils.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>Préréglage de boîtes de dialogue d&apos;outils persistantes</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>Veuillez nommer le jeu d&apos;outils actuel.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>Saisissez ici le nom du nouveau préréglage</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>Enregistrer le jeu d&apos;outils actuel comme nouveau préréglage.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>Mettre à jour ou enregistrer le préréglage d&apos;outils actuel.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>Supprimer le préréglage d&apos;outils actuel</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>Adresse et port AutoScan</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez accepté le transfert de données en vue du téléchargement des mises à jour gratuites de Velmora.&lt;/p&gt;&lt;p&gt;Cliquez sur le bouton de réinitialisation pour désactiver le transfert des données personnelles de mise à jour. Velmora vous demandera l&apos;autorisation d&apos;envoyer les données nécessaires lorsqu&apos;une mise à jour sera disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>Réinitialiser les paramètres de transfert de données</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>Flux de travail à modifier</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>Sélectionnez le type de support à l&apos;origine de ce flux de travail</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>Sélectionnez la tâche à laquelle est destinée l&apos;image produite par ce flux de travail</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>Filtres actifs&#xa0;:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>Jeux de paramètres prédéfinis&#xa0;:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>Activer/désactiver la correction automatique pour ce flux de travail</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>Correction automatique</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>Sélectionnez un type de correction automatique pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>Activer/désactiver l&apos;histogramme pour ce flux de travail</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>Sélectionnez un préréglage d&apos;histogramme pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>Activer/désactiver les courbes de gradation pour ce flux de travail</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>Sélectionnez un préréglage de courbes de gradation pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>Activer/désactiver Tormalux pour ce flux de travail</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>Sélectionnez un préréglage Tormalux pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>Activer/désactiver la correction globale des couleurs pour ce flux de travail</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC globale</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>Sélectionnez un préréglage de correction globale des couleurs pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>Activer/désactiver la correction sélective des couleurs pour ce flux de travail</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC sélective</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>Sélectionnez un préréglage de correction sélective des couleurs pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>Activer/désactiver Plixara pour ce flux de travail</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>Sélectionnez un préréglage PLIX pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>Activer/désactiver le détramage pour ce flux de travail</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>Détramage</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>Sélectionnez un préréglage de détramage pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>Activer/désactiver le masque flou pour ce flux de travail</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>Sélectionnez un préréglage de masque flou pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>Activer/désactiver Quelrin pour ce flux de travail</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>Sélectionnez un préréglage QLR pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>Activer/désactiver Quelrin infrarouge pour ce flux de travail</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>Sélectionnez un préréglage iQLR pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>Activer/désactiver Deepstack pour ce flux de travail</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Activer/désactiver Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>Sélectionnez un préréglage MZWR pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>Activer/désactiver Tonaquist pour ce flux de travail</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>Sélectionnez un préréglage Tonaquist pour ce flux de travail</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>Sélectionnez un préréglage de dimensions de numérisation</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>Paramètres des dimensions&lt;br&gt;de numérisation</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>Sélectionnez un préréglage de dimensions de numérisation pour ce flux de travail</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>Activer/désactiver la pipette neutre pour ce flux de travail</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Pipette neutre</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>Créer un nouveau flux de travail personnalisé</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>Dupliquer un flux de travail existant</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>Mode de destination</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>Sélectionnez le mode couleur du flux de travail actuel</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>Modes couleur</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>Supprimer le flux de travail actuel</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cet aperçu est en lecture seule. Les modifications de paramètres n&apos;auront aucun effet&#xa0;!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>Copier les paramètres du cadre de numérisation actif</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>Définir le nom de fichier de base</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Sélectionner un format de fichier</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configurer les options du format</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Définir le chemin du dossier</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Sélectionnez un dossier pour enregistrer vos numérisations</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Sélectionner une résolution prédéfinie</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Définir la résolution</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Sélectionner l&apos;unité de résolution</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Définir la résolution de sortie</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Résolution de numérisation</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>Sélectionnez une contrainte pour la taille de sortie</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>Définir la taille de sortie</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>Sélectionnez l&apos;unité de la taille de sortie</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>Support de numérisation</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>Sélectionnez un support à numériser</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>Mode positif/négatif</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>Sélectionnez un mode couleur</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>Format de couleur de sortie et profondeur</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>Sélectionnez un format de couleur et une profondeur</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>Si activé, les images sont numérisées avec Deepstack</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>Détection automatique des cadres</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>Choisissez un algorithme de détection automatique des cadres après la prénumérisation</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>Préréglage de cadre</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>Choisissez un préréglage de cadre à appliquer aux nouveaux cadres</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>Choisissez un préréglage pour les cadres nouvellement créés</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>Passer en mode d&apos;archivage unique</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>Prénumérisation haute résolution</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>Choisissez un facteur de prénumérisation</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>Conserver les entrées dans la base de données</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>Nombre de jours pendant lesquels les informations sur les cadres traités sont conservées dans la base de données. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Nombre de jours pendant lesquels les anciennes entrées des fichiers traités sont conservées dans la base de données.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>Mot de passe du mode d&apos;archivage unique</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>Saisissez le mot de passe SCA afin que seul l&apos;administrateur SCA puisse entrer dans le mode SCA ou en sortir</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>Indiquez le mot de passe nécessaire pour entrer dans le mode d&apos;archivage unique ou en sortir</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>Saisissez de nouveau le mot de passe du mode d&apos;archivage unique</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>Saisissez de nouveau le mot de passe SCA</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>Confirmer l&apos;ancien mot de passe</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>L&apos;ancien mot de passe doit être saisi avant qu&apos;un nouveau mot de passe puisse être accepté</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>L&apos;ancien mot de passe doit être saisi avant de pouvoir définir un nouveau mot de passe</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>Volume total de données par passage d&apos;archivage&#xa0;:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>Volume total estimé des fichiers générés pendant un passage d&apos;archivage unique</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>Indication de la taille totale des fichiers générés pendant un passage d&apos;archivage unique</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espace disque libre&#xa0;:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>Espace disque disponible à l&apos;emplacement choisi sur votre disque dur.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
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
        <translation>pendant </translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>indéfiniment</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>Non indiqué</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>Plus grand côté</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>Plus petit côté</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exporter les préférences de Velmora. Les préférences exportées peuvent être rechargées dans la boîte de dialogue de service.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>Activer/désactiver les prénumérisations en basse résolution</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>Prénumérisation brouillon</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>Activer/désactiver les numérisations en basse résolution</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>Numérisation brouillon</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>Activer/désactiver Deepstack pour l&apos;aperçu (si applicable)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Aperçu Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>Activer/désactiver la prénumérisation 100% automatique à l&apos;ouverture des boîtes de dialogue de filtre offrant un zoom à 100%</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>Prénumérisation 100% automatique</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>Activer/désactiver une prénumérisation infrarouge supplémentaire automatique lors de chaque prénumérisation 100%</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>Toujours prénumérisation IR 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>Effectuer une numérisation trois lignes à la résolution optique</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>Activer/désactiver la correction des couleurs en mode niveaux de gris</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>Correction des couleurs en niveaux de gris</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>Définir le gain analogique pour chaque canal de couleur</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>Gain analogique</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>Le gain analogique a été désactivé par l&apos;exposition automatique</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>Activer/désactiver une numérisation préalable à la prénumérisation qui influence les valeurs de gain analogique.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>Proposer le chargement du dernier travail enregistré au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>Proposer le dernier travail au démarrage</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>Proposer l&apos;enregistrement du travail en cours</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>Actualiser automatiquement les vignettes à la première ouverture de la vue d&apos;ensemble.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>Actualiser la vue d&apos;ensemble au premier affichage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prénumériser toutes les images en un seul lot après leur ajout depuis la vue d&apos;ensemble au gestionnaire de travaux.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>Prénumérisation auto depuis la vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>Utiliser la distance de mise au point prédéfinie au lieu de l&apos;autofocus pour les cadres trouvés sur un porte-film</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>Mise au point prédéfinie pour le porte-film</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>Déterminer le nombre de numérisations en mode par lots</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>Nombre de numérisations en mode par lots</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>Détermine si le RoDiRU doit être incorporé dans le TIFF lorsque la taille de l&apos;image est suffisante.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>Inclure le RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activer/désactiver la netteté automatique par défaut pour chaque cadre de numérisation.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>Netteté auto</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>Définit le décalage maximal possible en pixels entre les canaux RVB et IR.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>Décalage maximal pour l&apos;alignement iQLR</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>Définit le décalage maximal possible entre la numérisation normale et la numérisation à forte exposition.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Décalage maximal pour l&apos;alignement Deepstack</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Règle la vitesse d&apos;animation des panneaux ancrables. Le curseur règle la durée de l&apos;animation entre 1 seconde (lente) et 0 seconde (rapide, sans animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>Durée d&apos;animation des panneaux ancrables</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Règle la vitesse d&apos;animation des panneaux ancrables. Le curseur règle la durée de l&apos;animation entre 1 seconde (lente) et 0 seconde (rapide, sans animation).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Détermine si les vignettes du gestionnaire de travaux sont affichées carrées ou selon leur propre rapport d&apos;aspect.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>Vignettes carrées dans le gestionnaire de travaux</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Active une interface simplifiée qui masque les outils non pertinents pour les numérisations Ostrel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Mode Ostrel</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>Sélectionnez un fichier son à lire à la fin d&apos;un traitement par lots.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>Son de fin de traitement</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exporter les préférences de Velmora. Les préférences exportées peuvent être rechargées dans la boîte de dialogue de service.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>Règle la vitesse de la molette de la souris (ou de la zone tactile) pour le défilement horizontal dans la zone des vignettes.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>Vitesse de défilement de la molette</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>Surveiller le dossier ZRX actif pour détecter les fichiers nouveaux et supprimés.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>Surveiller les dossiers (fichiers nouveaux et supprimés)</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>Si activé, ZRX vérifie périodiquement si des images du dossier actuel ont été modifiées entre-temps par d&apos;autres programmes. Pour les dossiers de plus de 2000 images, cela peut prendre un certain temps de calcul.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>Surveiller les dossiers (fichiers modifiés)</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passer au zoom normal, les réglages ne sont pas visibles</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Passer au zoom 100 %, les réglages sont visibles</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>Choisir un préréglage PLIX</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX léger</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX moyen</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX fort</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>Régler la puissance de l&apos;effet PLIX – l&apos;image peut paraître artificielle si la valeur est trop élevée</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>Valeur de puissance en %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>Régler le seuil de détection du bruit. Des valeurs élevées peuvent faire détecter des détails de l&apos;image comme du bruit</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>Valeur de seuil</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>Régler le seuil qui exclut de PLIX les tons plus sombres (avec des valeurs plus élevées)</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite sombre</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Passer au zoom normal, les réglages ne sont pas visibles</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Passer au zoom 100 %, les réglages sont visibles</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Choisir le type de visualisation</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>Choisissez la couleur de marquage des défauts détectés.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Type de défaut</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>Choisir le type de défauts à traiter</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>Défauts sombres</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>Défauts clairs</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Régler la sensibilité de détection</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Taille des tuiles</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Régler la taille des artefacts reconnus comme défauts</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>Marquage des défauts</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>Régler la taille du marqueur</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>Régler l&apos;intensité du marqueur</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Régler la taille de la gomme</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (ne plus avertir)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>Ne plus afficher d&apos;avertissements.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>Attention&#xa0;! Impossible d&apos;ouvrir le fichier journal.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>Le chemin du fichier est %1. Veuillez vérifier vos droits sur ce dossier. L&apos;application risque de ne pas fonctionner correctement avec de tels problèmes de droits&#xa0;!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>Visionneuse de base de données</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>Impossible d&apos;enregistrer les modifications.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>Personnalisé&#xa0;: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>Tous les scanners</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Marquer les erreurs</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>Mode de recadrage</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>Déplacer le recadrage</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>Ajouter une ombre</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>Supprimer l&apos;ombre</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>Modifier l&apos;ombre</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>Dimensions de l&apos;image</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>Dimensions de numérisation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>Un problème est survenu au démarrage de votre scanner.
Veuillez vérifier que les pilotes sont correctement installés.
Fermeture...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>Des dossiers importants sont manquants&#xa0;; Velmora n&apos;est pas installé correctement.
Veuillez le réinstaller. Fermeture&#xa0;!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>Un problème est survenu au démarrage de votre scanner.
Veuillez vérifier que les pilotes sont correctement installés.
Vous ne pouvez pas utiliser ce scanner pour le moment...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Paramètres de l&apos;image</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC globale</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC sélective</translation>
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
        <translation>Outil tampon</translation>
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
        <translation>Détramage</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Calque %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>plus clair +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>plus fort +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>plus fort ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>plus terne</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>plus chaud</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>plus froid</translation>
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
        <translation>plus faible +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>plus rouge</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>plus rouge +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>plus vert</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>plus vert +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>plus terne +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>plus chaud +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>plus froid +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>plus vert ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>bleu +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>bleu ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>cyan +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>cyan ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>bleu ciel +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>plus chaud ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Outil tampon</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>Les fichiers sont conservés tels qu&apos;ils étaient auparavant.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>chargement…</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>Impossible de lire vos préférences ; elles ont été réinitialisées. Le fichier de préférences endommagé a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quitter le mode d&apos;archivage unique et revenir au logiciel Velmora habituel.&lt;/p&gt;&lt;p&gt;Le mot de passe du mode d&apos;archivage unique est requis&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Corrige automatiquement la saturation avec Kevalume</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>Définir la saturation des couleurs</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Valeur de saturation</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>Matrice de couleurs</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 couleurs</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 couleurs</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>Sélectionnez la correction de couleur pour cette couleur</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>Ajouter un calque (4 calques max.)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>Aller au calque précédent</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>Sélectionner le calque n°1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>Sélectionner le calque n°2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>Sélectionner le calque n°3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>Sélectionner le calque n°4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>Aller au calque suivant</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>Supprimer le calque (1 calque min.)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>Réinitialiser la correction de la couleur actuelle (Alt + clic = tout réinitialiser)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>Régler la valeur de saturation</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> Saturation : comportement (A) adaptatif ou (C) classique</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>Faire glisser pour ajouter une couleur</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>Faire glisser pour ajuster</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>Faire glisser pour retirer une couleur</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>Affiche la couleur sélectionnée</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>Faites défiler la vue&#xa0;; cliquez avec le bouton droit sur la vue pour modifier la taille des icônes ou afficher le texte.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>Niveau de rayon</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>Régler la taille du rayon TORM</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>Régler l&apos;intensité TORM</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Largeur des ombres</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>Régler la largeur des ombres</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>Régler la saturation des tons sombres</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>Sélectionnez la source de l&apos;image</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>Sélectionnez le fabricant du film</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>Sélectionnez le type de film</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>Sélectionnez la sensibilité du film</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Activer/désactiver la suppression de la dominante</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>Expansion automatique du masque orange</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>Définir le niveau d&apos;exposition</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>Définir la tolérance de détection du masque orange</translation>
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
        <translation>Paramètres experts</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>Modifier toutes les courbes</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>Modifier la courbe rouge</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>Modifier la courbe verte</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>Modifier la courbe bleue</translation>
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
        <translation>Sélectionner la luminosité</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>Modifier les courbes</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>Lisser les courbes</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>Enregistrer les courbes du négatif</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>Enregistrer les courbes</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Expansion</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Sélectionner le mode couleur&#xa0;: RVB/CMJ</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>Niveau des ombres</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>Niveau des hautes lumières</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Enregistrer les paramètres, maintenez &lt;ALT&gt; pour supprimer des paramètres</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Ouvrir/fermer la boîte de dialogue experte</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Passer au zoom normal, les réglages sont affichés de façon approximative</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Passer au zoom 100 %, les réglages sont affichés en détail</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Choisir un préréglage</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>Régler la force de l&apos;accentuation</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>Régler la taille du rayon d&apos;effet</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>Régler le seuil de contraste minimal pour appliquer l&apos;accentuation</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Suraccentuation</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>Régler la force de la suraccentuation</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Accentuation clair</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>Régler la force de l&apos;accentuation des halos clairs</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Accentuation sombre</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>Régler la force de l&apos;accentuation des halos sombres</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>Valeur d&apos;accentuation sombre</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite sombre</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>Régler le seuil excluant de l&apos;accentuation les tons plus sombres (avec des valeurs plus élevées)</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>Régler la taille du rayon d&apos;effet </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Ombres douces</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>Activer/désactiver l&apos;adoucissement des ombres</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Afficher les courbes</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>Afficher/masquer la courbe de gradation</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Afficher CMJ</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>Changer l&apos;affichage des courbes (RVB/CMJ)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>Enregistrer ces informations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>Fermer cette fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>Enregistrer l&apos;image de la courbe ci-dessus</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>Passage d&apos;archivage en cours</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>Passages terminés</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>Paramètres d&apos;archivage</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Modifier la hauteur des lignes pour des vignettes plus grandes</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>Supprimer les résultats du dernier passage d&apos;archivage.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quitter le mode d&apos;archivage unique et revenir au logiciel Velmora habituel.&lt;/p&gt;&lt;p&gt;Le mot de passe du mode d&apos;archivage unique est requis&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Activer/désactiver Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Choisir la source</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Sélectionner le type d&apos;original à numériser</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Choisir la tâche</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>Choisir l&apos;usage pour lequel l&apos;original est numérisé</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>Rechercher/supprimer les cadres de numérisation – Charger/enregistrer les paramètres de cadre</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Retour à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Lancer Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>Passer en mode vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>Passer en mode vue d&apos;ensemble/aperçu</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>Passer en mode aperçu</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>Noter l&apos;image</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>Noter les images sélectionnées ; cliquez sur la première étoile pour retirer la note</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>Étiqueter l&apos;image</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>Marquer ou démarquer les images sélectionnées avec une couleur.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>Ajuster la taille des vignettes.</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>Vers le dossier parent</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>Vers le dernier dossier visité</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>Passer à l&apos;affichage en vignettes.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>Passer à l&apos;affichage en liste.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>Ouvrir/fermer la navigation</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>Trier les images et les dossiers</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>Remonter d&apos;un dossier</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>Nombre de fichiers&#xa0;: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>N&apos;afficher que les images et dossiers correspondant au filtre. Appuyez sur Échap pour effacer le filtre.</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>Connectez votre compte Dropbox pour partager vos images directement depuis Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>S&apos;inscrire à Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>Taille de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Publier dans votre dossier Dropbox.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Connectez votre compte Flickr pour partager vos images directement depuis Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>S&apos;inscrire à Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>Vous seul</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>Votre famille</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>Vos amis</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>Envoyer l&apos;image actuelle sur votre compte Flickr</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Nom de l&apos;album</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>Annuler la détection des cadres</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>Pour corriger les dominantes de couleur de votre profil ICC de calibrage, vous pouvez imprimer une mire neutre et ajuster votre profil manuellement.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>Le pas détermine l&apos;écart d&apos;une plage de couleur à l&apos;autre sur la mire de test de neutralité. Une valeur plus élevée donne des écarts de couleur plus grands, une valeur plus faible des écarts plus fins.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>Réglages du papier et de l&apos;impression</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>Imprimer les mires neutres*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>Choisir le pas&#xa0;:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Choisir la mire&#xa0;:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>Régler&#xa0;:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* Veillez à désactiver toutes les fonctions de gestion des couleurs dans le pilote d&apos;imprimante avant d&apos;imprimer votre mire neutre.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>Repérez sur chacune de vos mires la plage au gris le plus neutre. Saisissez le numéro de cette plage dans la matrice ci-dessous.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>Hautes lumières&#xa0;:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>Tons moyens&#xa0;:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>Ombres&#xa0;:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Désactivez la gestion des couleurs dans le pilote d&apos;imprimante !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>Imprimer les mires de test</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>L&apos;impression des mires de test enregistre et applique l&apos;état actuel d&apos;après la matrice modifiée.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>Imprimer une image test</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>L&apos;impression de l&apos;image test utilise les réglages actuels de la matrice sans les enregistrer. Enregistrez-les vous-même.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>Revenir d&apos;une étape.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>Terminer la modification.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Noms des profils</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Uniquement les profils Velmora</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>Filtrer la liste des profils de sortie sur «&#xa0;créé par Velmora&#xa0;» ou tout afficher.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;Éditeur de profils&lt;/b&gt; - Étape 1 sur 2 - Impression de la mire neutre</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>Imprimer une image test</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pour évaluer vos réglages actuels, vous pouvez imprimer maintenant une image test.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image choisie</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masques</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>Mode de masque</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>Sélectionnez un masque à corriger</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>Actualiser les vignettes</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>Actualiser toutes les vignettes en numérisant le porte-film inséré.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>Arrêter la numérisation d&apos;ensemble en cours</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>Ajouter la sélection</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>Ajouter les images sélectionnées au gestionnaire de travaux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>Paramètres supplémentaires de décalage, d&apos;index et de plage pour la numérisation par lots</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>Ajuster le décalage</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>Déplacer le porte-film vers la gauche/droite</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Fermer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>Fermer la boîte de dialogue sans prénumérisation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>Fermer et prénumériser</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>Ajuster au zoom</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Pivoter pour ajuster</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>Tout ajuster</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>Supprimer la légende</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>Rendre carré</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>Numérisation des images</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Impression Paginor</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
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
        <translation>Cliquez pour afficher le panneau de navigation des dossiers locaux.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>Afficher le panneau des options d&apos;impression.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>Afficher le panneau de calibrage image &amp; mise en page avec les paramètres de transformation.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>Profil d&apos;imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>Sélectionnez un profil ICC</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>Mode de rendu&#xa0;:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>Sélectionnez un mode de rendu</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Désactivez la gestion des couleurs dans le pilote d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>Sélectionnez une imprimante</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>Résolution  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>Cliquez pour configurer le format du papier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>Cliquez pour lancer l&apos;impression</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>Ajouter un texte à la zone d&apos;image</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>Aligner le texte à gauche</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>Annuler la transformation</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90° horaire</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>Faire pivoter le cadre d&apos;image de 90 degrés dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90° antihoraire</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>Faire pivoter le cadre d&apos;image de 90 degrés dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Symétrie V</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>Retourner le cadre d&apos;image verticalement</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Symétrie H</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>Retourner le cadre d&apos;image horizontalement</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>Centrer le cadre d&apos;image dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Pleine page</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>Mettre le cadre d&apos;image à l&apos;échelle de la page</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>Vidéo d&apos;aide</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>Agrandir la vue de 10 %</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>Réduire la vue de 10 %</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>Centrer le texte</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>Aligner le texte à droite</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>Justifier le texte</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>Ajouter le copyright</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>Police plus grande</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>Police plus petite</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>Ceci est une règle.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;Ceci est l&apos;aperçu avant impression. Zoomez avec le &lt;b&gt;bouton central de la souris&lt;/b&gt; en maintenant la touche &lt;b&gt;Alt&lt;/b&gt;. Le déplacement est possible en maintenant la touche &lt;b&gt;Ctrl&lt;/b&gt; (&lt;b&gt;Cmd&lt;/b&gt; sous Mac OS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>Ceci est le pourcentage de zoom. Vous pouvez choisir un pourcentage prédéfini dans la liste ou saisir une valeur manuellement.</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>Paramètres d&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètre</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>Paramètres des règles</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>Unités des règles</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>Sélectionnez l&apos;unité de mesure des règles</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>Activer/désactiver la grille</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Sélectionnez la couleur de la grille</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Ligne tous les</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>Définir l&apos;espacement des lignes de la grille</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>Sélectionnez l&apos;unité de mesure de la grille</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>Définir le nombre de subdivisions de la grille</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligner</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>Sélectionnez l&apos;unité de mesure</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>Définir la position du cadre d&apos;image sur l&apos;axe X</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>Définir la position du cadre d&apos;image sur l&apos;axe Y</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>Définir la largeur du cadre d&apos;image</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>Définir la hauteur du cadre d&apos;image</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L&#xa0;:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>Définir le facteur de zoom du cadre d&apos;image en pourcentage (100 pour la taille d&apos;origine)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>Définir l&apos;angle de rotation du cadre d&apos;image (0 pour aucune rotation)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle&#xa0;:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Numérisation</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>Résolution d&apos;origine de l&apos;image</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>Facteur d&apos;échelle de l&apos;image</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>Résolution de l&apos;image pour l&apos;impression</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>Définir le facteur de zoom du cadre d&apos;image (100 pour la taille d&apos;origine)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>Échelle non couverte par la résolution de numérisation.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>Entrée </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Sortie </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajuster à la hauteur</translation>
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
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>Encres&#xa0;:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;Profilage d&apos;imprimante&lt;/b&gt; - Étape 1 sur 4 - Configuration</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cet assistant vous guide dans la création d&apos;un profil ICC d&apos;imprimante.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;Veuillez indiquer les informations suivantes&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;Profilage d&apos;imprimante&lt;/b&gt; - Étape 2 sur 4 - Impression de la mire</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>Choisissez exactement les réglages de papier et de qualité de l&apos;impression finale. Désactivez toutes les fonctions de gestion des couleurs du pilote d&apos;imprimante pendant l&apos;impression de la mire.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>Imprimer la mire de profilage</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;Profilage d&apos;imprimante&lt;/b&gt; - Étape 3 sur 4 - Numérisation de la mire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laissez la mire imprimée sécher complètement avant de la numériser. Certains papiers demandent jusqu&apos;à 24 heures pour sécher entièrement. Vous pouvez fermer l&apos;assistant maintenant et reprendre le profilage plus tard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>Numériser la mire de profilage</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;Profilage d&apos;imprimante&lt;/b&gt; - Étape 4 sur 4 - Création du profil ICC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;assistant crée maintenant le profil ICC qui permet à votre imprimante de produire des images aux couleurs fidèles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>Numériser tous les cadres</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inactif. Cliquez ici pour l&apos;activer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Lancer Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Retour à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>Annuler la prénumérisation</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Prénumérisation</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>Lancer la prénumérisation</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>Ouvrir les fichiers sélectionnés dans ZRX. En mode Routewise, ouvrir le navigateur de fichiers.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>Sélectionner la résolution</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>Sélectionner le nom et le chemin du fichier</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Numérisation</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Lancer la numérisation</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>Réglage auto standard</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>CCR auto</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>Réglage auto avec suppression de la dominante</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>Réinit. auto</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>Réinitialiser le réglage auto</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>Afficher la boîte de dialogue Histogramme</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>Afficher la boîte de dialogue Gradation</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC globale</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>Afficher la boîte de dialogue Correction globale des couleurs</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC sélective</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>Afficher la boîte de dialogue Correction sélective des couleurs</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>Réglage auto paysage</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Afficher la boîte de dialogue Tormalux</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>Afficher la boîte de dialogue Masque flou</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>Supprimer l&apos;actif</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>Supprimer le cadre actuel</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>Définir le point blanc manuellement</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>Point neutre</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>Définir le point neutre manuellement</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>Définir le point noir manuellement</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> Zoom avant</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>Faire pivoter l&apos;aperçu dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>Retourner l&apos;aperçu horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>Retourner l&apos;aperçu verticalement</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>Revenir à l&apos;image entière</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>Réglage auto portrait</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>Réglage auto neige</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>Afficher la boîte de dialogue PLIX</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>Afficher la boîte de dialogue iQLR</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>Afficher la boîte de dialogue QLR</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Afficher la boîte de dialogue Mezwara</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Afficher la boîte de dialogue Tonaquist</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>Détramer</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>Afficher la boîte de dialogue Détramage</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>Faire pivoter l&apos;aperçu dans le sens horaire</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>Afficher les informations de l&apos;image</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Activer/désactiver Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>Sélectionner le format de couleur de sortie et la profondeur</translation>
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
        <translation>Positif</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>Sélectionner le type de support à numériser</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Sélectionner le type d&apos;original à numériser</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>Transparent large</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>Numérisation par lots</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>Modifier les options Auto, CMS, etc.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>Réglage auto soir</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>Réglage auto or</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante H</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>Réglage auto dominante hautes lumières</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante HO</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>Réglage auto dominante hautes lumières et ombres</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>Réglage auto nuit</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Peau</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>Réglage auto peau</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante O</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>Réglage auto dominante ombres</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>Réglage auto technique</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>Calibrage standard</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>Lancer le calibrage IT8 avec la mire standard</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>Calibrage avancé</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>Lancer le calibrage IT8 avec la mire avancée à page unique</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>Calibrage avancé 3 diapositives</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>Lancer le calibrage IT8 avec la mire avancée à 3 diapositives</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>Calib. impr.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Lancer le calibrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>Activer/désactiver l&apos;épreuve écran (SoftProof)</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>Afficher les masques</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>Afficher/masquer les masques dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>Supprimer tous les cadres</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>Afficher l&apos;aide générale</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Site web Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Visiter le site web de Velmora</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>Porte-diapositives 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>Détecter les cadres pour le porte-diapositives 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>Porte-film bande 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>Détecter les cadres pour le porte-film bande 35 mm</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>Porte-diapositives 4 x 5 pouces</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>Détecter les cadres pour le porte-diapositives 4 x 5 pouces</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>Tous les cadres</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>Détecter tous les cadres</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>Copier les paramètres sur tous les cadres</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>Copier les paramètres du cadre sur tous les cadres de numérisation</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>Diapositive 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>Détecter les cadres pour diapositive 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>Bande de film 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>Détecter les cadres pour bande de film 35 mm</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>Diapositive 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>Détecter les cadres pour diapositive 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>Diapositive 6 x 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>Détecter les cadres pour diapositive 6 x 6 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>Diapositive 6 x 7 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>Détecter les cadres pour diapositive 6 x 7 cm</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>Porte-diapositives 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>Détecter les cadres pour le porte-diapositives 6 cm</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF désactivé</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>La mise au point automatique est désactivée</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>Choisir le point AF</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>Définir un point de mise au point automatique personnalisé</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>Point AF auto</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>Rechercher automatiquement le point de mise au point</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>Mise au point manuelle</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>Ouvrir la boîte de dialogue de mise au point manuelle</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF activé</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>La mise au point automatique est activée</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fixer la mise au point</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>Mise au point fixe&#xa0;: chaque clic passe au mode disponible suivant.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>Enregistrer les paramètres de l&apos;image</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>Enregistrer le jeu de cadres</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>Enregistrer un jeu de cadres</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>Réinitialiser le cadre</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>Réinitialiser tous les paramètres du cadre de numérisation actuel</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>Modifier les métadonnées IPTC</translation>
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
        <translation>Gestionnaire de travaux</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>Éjecter le film</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>Créer des vignettes d&apos;aperçu de toutes les images du porte-film inséré. À partir de cet aperçu, sélectionnez des images et ajoutez-les au gestionnaire de travaux pour les numériser.</translation>
    </message>
    <message>
        <source>about</source>
        <translation>à propos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>Charger le film ou la diapositive suivante</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>Charger le film ou la diapositive précédente</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>Transp. 6 x 4,5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>Transp. 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>Transp. 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>Transp. 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>Transp. 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>Transp. diapo 35 mm</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>Transp. film 35 mm</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>Calibrer la lampe</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>Calibrer le scanner</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>Transp. 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>Ouvre la boîte de dialogue de mise à jour</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>Agrandir le cadre actif</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>Agrandit le cadre de numérisation à toute la zone d&apos;aperçu</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>Enregistrer le travail en cours</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>Enregistrer le travail en cours sous</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Nouveau travail</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>Multi-travaux ...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>Ouvre la boîte de dialogue Multi-travaux</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>Toutes les fenêtres visibles</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>Rendre toutes les fenêtres visibles</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>Développer les fenêtres flottantes</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>Développer toutes les fenêtres</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>Toutes les fenêtres dans le dock</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>Placer toutes les fenêtres dans le dock</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>Réduire les fenêtres flottantes</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Réduire toutes les fenêtres du dock Velmora</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>Réduire les fenêtres du dock</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>Développer les fenêtres du dock</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>Partager sur des services web</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>Inverser l&apos;orientation</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>Inverse l&apos;orientation paysage/portrait du cadre de numérisation actuel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>Optimisation automatique de l&apos;image&#xa0;: document</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Active/désactive le mode ZRX. Un double-clic dans la zone d&apos;aperçu passe aussi en mode ZRX.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Hors du mode ZRX, la touche &lt;ALT&gt; + clic gauche actualise l&apos;aperçu et la touche &lt;SHIFT&gt; + clic gauche ouvre le navigateur de fichiers du système.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Réglage auto Ostrel</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>Sélectionner le cadre suivant</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>Sélectionne le cadre de numérisation suivant dans la liste des cadres</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>Sélectionner le cadre précédent</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>Sélectionne le cadre de numérisation précédent dans la liste des cadres</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Ouvrir l&apos;application Kelvara</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>Exporter comme préréglage de dossier surveillé</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>Exporter les paramètres de cadre vers Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Assistance Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Visiter la page d&apos;assistance de Velmora</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>Supprime tous les jeux de cadres et crée un nouveau jeu de cadres par défaut</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>Créer un nouveau jeu de cadres</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>Enregistrer le jeu de cadres actuel sous</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Demander une assistance en ligne</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>Afficher la boîte de dialogue de l&apos;outil tampon</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>Créer un nouveau travail</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Créer un nouveau travail</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>Enregistrer le travail en cours sous</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Enregistrer le travail</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Enregistrer le travail</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>Lumières éteintes</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>Rechercher les frameworks obsolètes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ouvrir la fenêtre affichant les frameworks obsolètes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple :</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>Index de départ :</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>Index actif</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>Supprimer les nombres à la fin des noms de fichier</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>Si cette option est activée, les nombres déjà présents à la fin des noms de fichier sont supprimés.
Cela est utile pour employer la dénomination automatique par index de la boîte de dialogue « Enregistrer sous » lors d&apos;un traitement par lots.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>Traiter les entrées sélectionnées dans le gestionnaire de travaux</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>Description&lt;br&gt;du compte&#xa0;:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Ouvrir le tutoriel vidéo QuickTime</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Ouvrir l&apos;aide PDF</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
</context>
</TS>
