<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>Elegir aplicación</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>Aplicaciones instaladas:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>Elegir otra</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>Haga clic para abrir el explorador de archivos y elegir una aplicación que no figura en la lista de aplicaciones instaladas.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>Aplicación elegida</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visor de imágenes predeterminado&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>Cancelar la elección de una aplicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>Confirmar la aplicación elegida y cerrar el cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>Seleccionar aplicación:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Cambiar al zoom normal, los ajustes se muestran de forma aproximada</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Cambiar al zoom al 100 %, los ajustes se muestran en detalle</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Tampón de clonar</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Mantenga pulsada la tecla Alt y haga clic dentro de la imagen para elegir un origen de clonación.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>Protocolo de clonación</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>Acerca de Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>Número de compilación</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>Versión y revisión</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>Número de compilación: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>Número de compilación actual y único</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>Nombre del escáner</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. Todos los derechos reservados. Velmora y Kelvara son marcas comerciales de %1.&lt;/p&gt;&lt;p&gt;Protegido por las siguientes patentes de %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Teléfono de la sede central:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax de la sede central:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax de la sucursal:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Página web:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;Este software se basa en parte en el trabajo del Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;El complemento de edición de imágenes de este software se ha creado con el Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr y Dropbox&lt;/b&gt;&lt;br&gt;Este producto utiliza la API de Flickr, pero no está respaldado ni certificado por Flickr. Este producto utiliza la API de Dropbox, pero no está respaldado ni certificado por Dropbox.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation>   Aceptar   </translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation>Ganancia analógica</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Detectando marcos ...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>La aplicación de los ajustes «Detección de marcos: margen exterior» definidos por el usuario ha producido un marco de escaneo inutilizable. Por ello se ha ajustado el margen exterior.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Creando marcos ...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>Esperando datos de alta
resolución ...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>Preparando ...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>Preparando la ventana de análisis...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>Las filas de esta tabla no se pueden distinguir.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>La fila %1 ya no está en la tabla.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>Aquí no se pueden añadir filas.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>Aquí no se pueden eliminar filas.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Carta de calibración del color</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Carta de calibración del color avanzada</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>¡Calibración completada correctamente!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>El perfilado con su %1 se ha realizado con un valor deltaE medio de %2. Se han utilizado %3 parches para este cálculo.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora creará ahora un perfil de color individual para su escáner a fin de mejorar la fidelidad del color.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>¡Disfrute de colores fieles!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>Recomendamos repetir la calibración a intervalos regulares y, en particular, después de cambios de temperatura. Para entender mejor qué es un valor deltaE medio, encontrará más información </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>¡aquí!</translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation>Eliminar máscaras</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>Seleccione las máscaras que desea eliminar:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>Seleccionar modos de color</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>Seleccione los modos de color de la tarea actual:</translation>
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
        <translation>B/N 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>Seleccionar modo de destino</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>Seleccione el modo de destino de la tarea actual:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Eliminar perfiles Tonaquist</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>la versión de Velmora instalada y su identificador de compilación</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>el idioma de la interfaz de usuario</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>el nombre del sistema operativo</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>el identificador de producto del escáner conectado</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Actualizaciones de Velmora</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Queremos ofrecerle actualizaciones de software gratuitas que mejoran el rendimiento y la estabilidad del software Velmora, pueden corregir problemas y fallos e incluso incorporar nuevas funciones gratuitas. Queremos que disfrute de nuestro producto de la mejor manera posible.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>Su privacidad es importante para nosotros. Conforme a la legislación de protección de datos, le pedimos su consentimiento para enviar los datos necesarios para obtener actualizaciones gratuitas.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>La comunicación está cifrada y los datos no se ceden a terceros. Datos incluidos:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>Acepto la transferencia de datos para descargar en el futuro las actualizaciones gratuitas de Velmora.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>Acepto la transferencia de datos para descargar esta vez la actualización gratuita de Velmora.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(Si cambia de opinión más adelante, puede restablecer los ajustes de transferencia de datos en las preferencias de Velmora, pestaña General.)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>Expandir el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>Contraer el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>Desacoplar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>Acoplar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Desactivar esta herramienta y cerrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>Desactivar esta herramienta</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>Activar esta herramienta</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>Perfil de entrada: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>Mostrar la imagen subida en la carpeta de Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Cuenta de Dropbox:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Compartir en Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Error al compartir en Dropbox</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Se ha producido un problema al conectar con Dropbox.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>Permita que Velmora acceda a su cuenta de Dropbox haciendo clic en «Permitir» en la página web que se acaba de abrir.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Introduzca aquí el código de autorización que le ha proporcionado Dropbox.</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>Programa normal</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Prioridad de apertura</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Prioridad de obturación</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>Programa creativo</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>Programa de acción</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Modo retrato</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Modo paisaje</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>Promedio ponderado al centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Puntual</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>Multipunto</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz de día</translation>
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
        <translation>Buen tiempo</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>Fluorescente luz de día</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>Fluorescente blanco día</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>Fluorescente blanco frío</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>Fluorescente blanco</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Luz estándar A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Luz estándar B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Luz estándar C</translation>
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
        <translation>Tungsteno de estudio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Otra fuente de luz</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>El flash no se disparó.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>El flash se disparó.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>Luz de retorno del flash no detectada.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>Luz de retorno del flash detectada.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>Flash disparado, modo de flash forzado</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>Flash disparado, modo de flash forzado, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>Flash disparado, modo de flash forzado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>Flash no disparado, modo de flash forzado</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>Flash no disparado, modo automático</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>Flash disparado, modo automático</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>Flash disparado, modo automático, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>Flash disparado, modo automático, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Sin función de flash</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>Flash disparado, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>Flash disparado, modo de reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>Flash disparado, modo de reducción de ojos rojos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>Flash disparado, modo de flash forzado, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>Flash disparado, modo de flash forzado, modo de reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>Flash disparado, modo de flash forzado, modo de reducción de ojos rojos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>Flash disparado, modo automático, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>Flash disparado, modo automático, luz de retorno no detectada, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>Flash disparado, modo automático, luz de retorno detectada, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Horquillado automático</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Balance de blancos manual</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Escena nocturna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista cercana</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vista lejana</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pulgada</translation>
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
        <translation>No definido</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> píxel</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>Bits por muestra</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> bits</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>Nombre del documento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>Muestras por píxel</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> muestras</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Programa de exposición</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Sensibilidad ISO</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>Información de la película</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>Fecha y hora de la toma</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>Fecha y hora de digitalización</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Compensación de exposición</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>Apertura máx.</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>Distancia al sujeto</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> metro</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>Resolución del plano focal</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Comentario del usuario</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>Energía del flash</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modo de exposición</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>Relación de zoom digital</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>Distancia focal equivalente en 35 mm</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>Tipo de escena</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>Control de ganancia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Rango de distancia al sujeto</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>ID único de la imagen</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Nombre de la imagen</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Título de la imagen</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Ruta de la imagen</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato de la imagen</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Usuario de Facebook</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Usuario de Flickr</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Usuario de Picasa</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>Temperatura de color</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>Imagen de entrada</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>Portapelículas utilizado</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>Posiciones del portapelículas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>Iniciar la detección de marcos al cambiar un valor</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>Ejecutar la detección de marcos inmediatamente después de cambiar los ajustes del algoritmo</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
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
        <translation> filtros de caja</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Línea vertical</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>Línea diagonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copiar el objeto de medición seleccionado&lt;/p&gt;&lt;p&gt;CTRL+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eliminar el objeto de medición seleccionado&lt;/p&gt;&lt;p&gt;SUPR&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Empezar a añadir un objeto de medición, según la pestaña activa&lt;/p&gt;&lt;p&gt;CTRL+MÁS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Cancelar la detección de marcos en curso</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>Detalles de la búsqueda de puntos de referencia</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>¿Buscar puntos de referencia en el portapelículas?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>Mostrar el área de búsqueda de referencia, la imagen de umbral y los puntos de referencia encontrados</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>Opacidad del área de búsqueda de referencia, la imagen de umbral y los puntos de referencia mostrados</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>Tolerancia de la distancia esperada entre cada dos puntos de referencia encontrados</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>Filtrado gamma aplicado a toda la imagen</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>Mostrar la imagen desenfocada</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>Valor gamma aplicado</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>Opacidad de la imagen de fondo mostrada</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>Número de filtros de caja usados para el desenfoque</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>Opacidad de la imagen desenfocada mostrada</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>Detalles de la búsqueda de la orientación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mostrar las áreas de búsqueda y los resultados intermedios de la búsqueda de la orientación de la imagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Opacidad de las áreas de búsqueda de orientación y los valores intermedios mostrados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>Mostrar los bordes cortos encontrados de las tiras de película</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>Opacidad de los bordes cortos mostrados de las tiras de película encontradas</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>Opacidad de los bordes cortos mostrados de las tiras de película encontradas</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>Mostrar las áreas de búsqueda verticales y la imagen de umbral</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>Opacidad de las áreas de búsqueda verticales y la imagen de umbral mostradas</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>Mostrar las áreas de búsqueda horizontales y la imagen de umbral</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>Opacidad de las áreas de búsqueda horizontales y la imagen de umbral mostradas</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>Mostrar la imagen de umbral</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>Opacidad de la imagen de umbral mostrada</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>Posición izquierda de la línea seleccionada</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>Posición derecha de la línea</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>Posición izquierda</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>Posición derecha</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>Posición superior</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>Posición inferior</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>Posición inicial izquierda</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>Posición inicial superior</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>Posición final izquierda</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>Posición final superior</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>Posición izquierda</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>Guardar todos los objetos de medición en un archivo XML.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>Cargar un objeto de medición desde un archivo XML guardado.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>Ejecutar la detección de marcos con los ajustes indicados.</translation>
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
        <translation>Procesar</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>Base de datos de imágenes pegadas</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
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
        <translation>Destramado</translation>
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
        <translation>Gradación</translation>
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
        <translation>Modo de color aún desconocido</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>modo de color</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>Ajustes de CMS</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>Modo de color de la imagen</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>Perfil de entrada</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>Sin perfil incrustado</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>Perfil incrustado</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>Preferir el perfil incrustado.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>Perfil de salida</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>Sin perfil</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>Perfiles de entrada</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>Perfiles bidireccionales</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>Perfiles de salida</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>Ajustes de la cámara</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Preparando la vista previa exacta.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>Para usar la herramienta de clonar es
necesario activar el modo HQ.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Escaneo automático 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Luces</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>separado</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>transparente</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>aditivo</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>La imagen a tamaño completo se está cargando y procesando para calcular el histograma. Espere, por favor.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>El histograma de entrada representa actualmente una vista previa reducida de la imagen.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Este botón prepara y muestra el histograma de la imagen a tamaño completo.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>Escala de grises:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>Rojo: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>Verde: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>Azul: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Escaneo automático 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use el borrador para excluir determinadas zonas de la corrección. Pulse la tecla Alt para invertir el comportamiento de esta herramienta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>Fotocomposición (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>Calidad fotográfica 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>Calidad fotográfica 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>Borrador (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Web (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>pulgada</translation>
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
        <translation>píxel</translation>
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
        <translation>Sin detección de marcos</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>Sin ajustes de marco</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Detección automática de marcos en el escaneo por lotes</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>El área de escaneo se ajusta automáticamente la primera vez que se previsualiza una imagen o durante el escaneo por lotes si no se ha hecho ninguna vista previa.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>La ganancia analógica está desactivada en el modo negativo.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>Definir la ganancia analógica de cada canal de color.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <translation>Especial</translation>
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
        <translation>Píxel</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>El perfil ICC incrustado en la imagen seleccionada se guarda en memoria como</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>El perfil de entrada elegido anteriormente se ignora a causa de Tonaquist</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>La selección del perfil de entrada está desactivada. Elija primero un motor de gestión del color para la conversión «Entrada -&gt; Espacio de trabajo».</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Seleccionar carpeta:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>CCR automática</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante LS</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante L</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante S</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Piel</translation>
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
        <translation>Exportar</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>El modo de destino de las tareas integradas no se puede cambiar.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Seleccionar archivo de sonido</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Archivos de audio</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>Archivo seleccionado no válido</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora no puede reproducir el archivo de audio seleccionado.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Seleccione el espacio de color interno.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>El perfil de entrada activado interferiría con la exposición automática.&lt;br&gt;Por ello se ha desactivado la opción de exposición automática.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>El espacio de color interno se ha establecido en ECI RGB v2.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>El espacio de color interno se ha establecido en Adobe RGB.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>La exposición automática interferiría con la gestión del color; por ello se han desactivado los perfiles de entrada.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>¡La activación puede ralentizar la aplicación!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>¡Se necesitarán cálculos adicionales sobre una enorme cantidad de datos! Esto puede ralentizar la aplicación; actívelo con precaución.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>En todos los marcos de escaneo, el preajuste de cuadros de diálogo de herramientas seleccionado cambiará las posiciones y los estados de todos los cuadros de diálogo incluidos en él. Las herramientas activadas que no formen parte del preajuste se restablecerán y cerrarán. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>Aplicar preajuste de herramientas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>Ya existe un preajuste con ese nombre. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>No se ha podido guardar el preajuste de herramientas.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>No se ha podido eliminar el preajuste de herramientas.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>¡Restablecimiento correcto!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora le pedirá permiso antes de enviar datos personales de actualización.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nombre de la tarea:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>El nombre de tarea </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> ya existe. Elimínelo primero.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>Duplicar la tarea actual</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>¿Realmente desea eliminar la tarea definida por el usuario </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>Las tareas integradas no se pueden eliminar.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>¡Resolución de escaneo demasiado alta!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>Sus ajustes actuales superarían la resolución óptica máxima del escáner.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>Poco espacio en disco</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>Sus ajustes actuales solo permiten %1 pasadas de archivado más antes de agotar el espacio en disco.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>¡El ajuste de marco %1 elegido no es compatible con el medio de escaneo seleccionado y no se puede utilizar!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>¡El ajuste de marco %1 elegido no es compatible con el formato de color de salida seleccionado y no se puede utilizar!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Contraseña cambiada</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>¡La contraseña se ha cambiado!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>¡No se ha establecido ninguna contraseña!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>¡No se ha podido iniciar el modo de archivado único!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;Predeterminado&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Escaneo automático 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>Vista previa exacta activada.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>Vista previa exacta de toda el área activada.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>Vista previa exacta desactivada.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Preparando la vista previa exacta.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Escaneo automático 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use el marcador para ajustar con precisión la intensidad de detección en las zonas seleccionadas de la imagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use el borrador para excluir determinadas zonas de la corrección.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>Restablecer color</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>Nuevo preajuste</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>Título del preajuste:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>Ajustes de escalado</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>Algoritmo de interpolación</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>No se puede guardar el perfil Tonaquist</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>¡El perfil ya existe!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Guardar perfil como</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>Nombre de la película (fabricante, marca, tipo):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Escaneo automático 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Menos nitidez automática (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Menos nitidez automática</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Nitidez automática</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Más nitidez automática</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Más nitidez automática (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Personalizado</translation>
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
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>¡No se ha indicado el nombre!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>¡No se ha indicado la ruta!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>¡La ruta indicada no existe y no se ha podido crear!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>¡La ruta indicada no es una carpeta!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>¡El formato de color de salida y el ajuste de marco seleccionados no son compatibles!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>¡El medio de escaneo y el ajuste de marco seleccionados no son compatibles!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>¡No se ha indicado el tamaño de salida!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>Sin ajustes de marco</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>¡La contraseña anterior no es correcta!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Guardar preferencias</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Preferencias QV (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>No se han podido guardar las preferencias.</translation>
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
        <translation>Rotación</translation>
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
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Escalado</translation>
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
        <translation>Archivo procesado</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>Fecha/hora de creación</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>Guardado en la carpeta</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>Nombre del archivo procesado</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>Imagen de vista previa; cambie el tamaño de la imagen con el control deslizante de la parte inferior de la tabla</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>Para ver la imagen procesada, haga clic en el símbolo del ojo y se abrirá en su visor de imágenes habitual.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>Tamaño del archivo de imagen procesado</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>Fecha y hora en que se procesó el archivo</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>¿Existe todavía la carpeta que lo contiene? Haga clic en el símbolo %1 para abrirla</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>Ruta de la carpeta en la que se ha guardado la imagen procesada</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>Problema con la conexión de red.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>Mostrar la imagen subida en el Photostream de Flickr</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Cuenta de Flickr:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>Nuevo álbum</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Se ha producido un problema al conectar con Flickr.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Error al compartir en Flickr</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Compartir en Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Pulse el botón Aceptar cuando haya completado la autorización en su navegador web.</translation>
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
        <translation>Seleccionar carpeta:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>Seleccionar carpeta:</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>pulgada</translation>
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
        <translation>píxel</translation>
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
        <translation>resolución</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Resolución completa</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>Mostrar archivo de ejemplo</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>No se encuentra el archivo de ejemplo </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>No se puede generar el archivo HTML de vista previa </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>Se ha superado el tamaño</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>máximo de imagen</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 solo admite</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>archivos de hasta 4 GB</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG admite áreas de</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>hasta 65535x65535 píxeles</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 admite áreas de</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>hasta 65535x65535 píxeles</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD admite áreas de</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>hasta 30000x30000 píxeles</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Muy pequeño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Muy grande</translation>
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
        <translation>8x10 pulgadas</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 pulgadas</translation>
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
        <translation>TV estándar</translation>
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
        <translation>Estándar (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Baja (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Elegir un color propio</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>Preparando el modo de pantalla completa...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>Pulse ESC para salir de la vista «Luces apagadas».</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>Pulse ESC para salir de la pantalla completa.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>El marco de escaneo activo está fuera del área visible.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>La vista «Luces apagadas» solo se puede usar si el marco de escaneo activo es visible en el área de vista previa.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>Suma de comprobación esperada</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>Suma de comprobación real</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>¡Atención! Los datos sin procesar de la imagen se han modificado desde su creación.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>no se encontró el perfil de entrada CMS y se restableció el predeterminado. Perfil esperado:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>Abrir archivo de imagen</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>Copiar los ajustes de un marco y pegarlos en uno o varios marcos</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>Salida</translation>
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
        <translation>Abrir la ayuda en PDF</translation>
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
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>Un portapelículas no está bien colocado en el cristal. Ajústelo.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>Asegúrese de que el portapelículas esté bien colocado para mejorar los resultados de la detección automática de marcos.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>La detección de marcos requiere un preescaneo. Úsela después de un preescaneo.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>¿Debe Velmora realizar ahora un preescaneo automático?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>¡Área visible demasiado pequeña!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>La detección de marcos basada en el portapelículas busca en un área predefinida de (%1/%2) mm. El área visible actual solo mide (%3/%4) mm y por tanto no se puede utilizar.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>¡El área visible no contiene datos válidos!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>La detección de marcos basada en el portapelículas busca en un área predefinida de (%1/%2) mm. El área visible actual no contiene un área de ese tamaño y por tanto no se puede utilizar.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>Carpeta de inspección: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>No se ha indicado la carpeta %1</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>Ya existe un archivo llamado %1</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>Sin acceso de escritura a la carpeta %1</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>¡No se ha indicado el nombre!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>¡El nombre «%1» no se puede usar como nombre de archivo!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>La carpeta %1 ya está en uso. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>¡El ajuste de marco %1 ya no existe!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>La carpeta %1 %2 no existe y no se ha podido crear</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Vigilando</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>baja</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>normal</translation>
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
        <translation>Las HotFolders %1 y %2 se alimentan entre sí: los resultados de cada una serían procesados de nuevo por la otra sin fin. Elija una carpeta diferente.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>La carpeta %1 %2 no es una ruta absoluta: un HotFolder nombra sus carpetas desde la raíz, como /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>El ajuste de imagen %1 no se puede usar: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>La carpeta de archivado es una carpeta a la que la carpeta de inspección mueve los archivos originales sin procesar.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Carpeta de archivado</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>Indique una carpeta a la que la carpeta de inspección deba mover los archivos originales sin procesar una vez procesados correctamente. Varias carpetas de inspección pueden usar la misma carpeta de archivado.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Haga clic en el icono de carpeta para seleccionar una carpeta o crear una nueva. Las carpetas de origen, destino, archivo y errores deben ser distintas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Carpeta de origen que la carpeta de inspección debe vigilar en busca de archivos entrantes</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>Abrir el explorador de archivos del sistema para indicar una carpeta</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nombre de la carpeta de inspección</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Descripción de la carpeta de inspección</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Prioridad de la carpeta de inspección; las carpetas de inspección de mayor prioridad se procesan antes que las de menor prioridad</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>descripción del error</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>Atributos básicos</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>Indique algunos atributos básicos de su nueva carpeta de inspección: escriba un nombre, una descripción (opcional) y elija una prioridad. Si varias carpetas de inspección procesan a la vez, las de mayor prioridad se ejecutarán más rápido.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>¡El nombre «%1» no es único!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>Faltan ajustes de marco:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>Los ajustes de marco indicados no se pueden eliminar porque los utilizan carpetas de inspección en ejecución: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>Los ajustes de marco indicados están asignados a carpetas de inspección: %1.
¿Realmente desea eliminarlos? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>¡Estos ajustes de marco no se pueden eliminar!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>Eliminar ajustes de marco</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>¡Algunas carpetas de inspección no son válidas!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>Su nueva carpeta de inspección se ha creado correctamente.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>Su carpeta de inspección está lista: haga clic en el botón general de inicio, abajo a la derecha de la ventana principal, para iniciar todas las carpetas de inspección. En la vista de tabla puede iniciar cada carpeta de inspección haciendo clic en la columna Iniciar/Detener.</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>¡La nueva carpeta de inspección no es válida!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>¡La carpeta de inspección no se ha modificado!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>¡Cambios sin guardar!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>Ha modificado los ajustes de la carpeta de inspección %1 sin guardarlos. ¿Desea guardarlos automáticamente?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>copia</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>Una carpeta de inspección solo se puede copiar si no tiene errores</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Descripción del error:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>Eliminar carpetas de inspección</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>¿Realmente desea eliminar las carpetas de inspección seleccionadas?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>No se han podido iniciar todas las carpetas de inspección:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>Hay carpetas de inspección procesando</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>¡Algunas carpetas de inspección están procesando! ¿Detener el procesamiento?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>La definición %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>Las opciones del servidor de color no se pudieron leer completas (%1), ni con ellas qué HotFolders estaban en marcha. Estos HotFolders quedan en pausa hasta que los inicie: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>Los HotFolders están en pausa</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>La carpeta de destino es una carpeta en la que la carpeta de inspección guarda los archivos procesados.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>Indique una carpeta de destino. Es donde la carpeta de inspección guardará sus imágenes procesadas. Varias carpetas de inspección pueden usar la misma carpeta de destino.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Haga clic en el icono de carpeta para seleccionar una carpeta o crear una nueva. Las carpetas de origen, destino, archivo y errores deben ser distintas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>La carpeta de errores es una carpeta en la que la carpeta de inspección guarda los archivos que no se pueden procesar.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Carpeta de errores</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>Indique una carpeta a la que la carpeta de inspección deba mover los archivos que no se pueden procesar sin errores. Varias carpetas de inspección pueden usar la misma carpeta de errores.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Haga clic en el icono de carpeta para seleccionar una carpeta o crear una nueva. Las carpetas de origen, destino, archivo y errores deben ser distintas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>Limitar tamaño del archivo</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>Active para fijar el ancho y el alto máximos de las imágenes procesadas</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>Ancho máximo de las imágenes procesadas</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>Alto máximo de las imágenes procesadas</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Indicar resolución de salida</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>Active para indicar una resolución de salida</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>Resolución de salida en ppi</translation>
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
        <translation>Opcional: tamaño de salida</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>Puede indicar una restricción del tamaño de salida en píxeles x píxeles o una resolución de salida en ppi para sus archivos de imagen procesados.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>Las limitaciones solo se aplican a las imágenes que superen el tamaño o la resolución indicados. Las imágenes de menores dimensiones no se redimensionan.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>Calidad de la compresión JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Profundidad de bits</translation>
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
        <translation>Opcional: tipo de archivo</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>Seleccione en el menú desplegable un tipo de archivo para los archivos procesados. Si elige .jpg o .jpg2, también puede indicar la calidad de imagen y, con ello, el grado de compresión. Una calidad menor significa un archivo más pequeño. Para algunos tipos de archivo también puede elegir entre datos de imagen de 8 y de 16 bits.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Elija un preajuste creado con Velmora o RIR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Muestra una descripción detallada de los filtros gestionados que define el ajuste de marco.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>Actualizar la lista de preajustes</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>Haga clic para abrir la aplicación</translation>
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
        <translation>Preajuste de carpeta de inspección</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>Un preajuste de carpeta de inspección es un conjunto de sus parámetros y herramientas favoritos, que puede exportar desde el software de escaneo Velmora o desde el software Velmora RIR con el comando «Exportar como preajuste de carpeta de inspección» del menú «Marco». Elija un preajuste en la lista desplegable para que su carpeta de inspección lo aplique automáticamente.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>Si aún no ha creado su propio preajuste de carpeta de inspección o desea crear uno nuevo, haga clic en los iconos de Velmora de abajo para iniciar Velmora o Velmora RIR y preparar un nuevo preajuste.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>Puede dejar abierto este Setup-Navrel y actualizar la lista con el botón «Recargar» situado al lado después de exportar el nuevo preajuste.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>La aplicación ya se está ejecutando; se trae al primer plano.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Aplicación iniciada</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>No se ha podido iniciar la aplicación. Consulte el archivo de registro.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>Elegir una optimización automática de la imagen</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismos de imagen</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>Optimización automática de la imagen</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>La optimización automática de la imagen optimiza sus imágenes en cuanto a luces, sombras y luminosidad.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>Puede elegir un preajuste de optimización general («Auto») con o sin eliminación de dominantes (CCR), adecuado para la mayoría de los usos, o uno de los preajustes de optimización para situaciones típicas del menú desplegable de abajo.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>Este Setup-Navrel le guía en la configuración de una nueva carpeta de inspección.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>En los pasos siguientes introducirá un nombre y una descripción para su carpeta de inspección. Indicará cuatro carpetas distintas, que se usarán como carpeta de origen, carpeta de destino, carpeta de errores y carpeta de archivado.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>Las imágenes colocadas en la carpeta de origen se ajustan automáticamente según sus ajustes. Los archivos procesados se mueven a la carpeta de destino. Además, las imágenes originales se mueven de la carpeta de origen a la carpeta de archivado como copia de seguridad. Los archivos que no se pueden procesar sin errores se mueven a la carpeta de errores.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>Por último, elegirá las herramientas y los ajustes de optimización que desea aplicar a sus imágenes.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Detener</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Carpeta de errores</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Carpeta de archivado</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>Haga clic para iniciar o detener el procesamiento de archivos en la carpeta de inspección correspondiente</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>Estado de procesamiento de la carpeta de inspección: en pausa, vigilando o procesando</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nombre de la carpeta de inspección</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>Preajuste de la carpeta de inspección</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>Prioridad de la carpeta de inspección; las nuevas tareas entrantes se planifican según las prioridades de las carpetas de inspección.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>Carpeta de origen del sistema de archivos local en la que se vigilan los archivos entrantes. Este atributo es obligatorio.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>Carpeta de destino del sistema de archivos local en la que se guardan los archivos procesados. Este atributo es obligatorio.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>Carpeta de errores del sistema de archivos local a la que se mueven los archivos si el procesamiento ha fallado.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>Carpeta de archivado del sistema de archivos local a la que se mueven los archivos tras un procesamiento correcto.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;Falta&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>La carpeta de inspección no es válida:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>Setup-Navrel de carpeta de inspección</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>No se ha podido crear la carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>La carpeta %1 no existe y no se ha podido crear. Compruebe que tiene acceso de escritura a esa carpeta y vuelva a intentarlo, o elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>La carpeta de origen es la carpeta que la carpeta de inspección vigila en busca de archivos entrantes.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>La carpeta de inspección utiliza cuatro carpetas %1distintas%2. Indique una carpeta de origen que la carpeta de inspección revisará en busca de imágenes entrantes para procesar. Varias carpetas de inspección pueden vigilar la misma carpeta de origen.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Haga clic en el icono de carpeta para seleccionar una carpeta o crear una nueva. Las carpetas de origen, destino, archivo y errores deben ser distintas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Primeros pasos para crear una carpeta de inspección</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Use el Setup-Navrel, que le guía paso a paso en la creación de una carpeta de inspección, o </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: pulse el botón Añadir para crear una nueva entrada de carpeta de inspección en la tabla</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: escriba un nombre de carpeta de inspección en el campo «Nombre»</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: opcional: escriba una descripción en el campo «Descripción»</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: opcional: pulse el botón Actualizar y elija un ajuste de marco</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (creado en Varnel) en el menú «Ajustes de marco»</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     o</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     abra las pestañas CMS y Exportar para otros ajustes</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: opcional: elija una prioridad en el menú «Prioridad»</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: cree e indique las carpetas de origen y de destino</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: cree e indique las carpetas de errores y de archivado</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: pulse el botón Guardar, abajo a la derecha, para crear su carpeta de inspección</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>¡Información!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>La configuración mínima de su nueva carpeta de inspección ha finalizado. Hay dos pasos opcionales por si desea cambiar el tipo de archivo o el tamaño de salida. Si omite estos ajustes, el tipo de archivo, el tamaño de salida y la resolución se mantendrán. Termine la configuración de su carpeta de inspección con el botón «Hecho».</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfiles</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Paso 1 de 2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>Impresión de la carta neutra</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>Todas las cartas (predeterminado)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luces</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfiles</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Paso 2 de 2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>Ajustar perfil</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>Abrir imagen de ejemplo</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>Administrador de perfiles</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Nombres de perfil</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>Desactivar perfil</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>Activar perfil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>¿Realmente desea eliminar los perfiles ICC seleccionados?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>¡Algunos de los perfiles seleccionados no se han podido eliminar!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>Carta de prueba</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfiles</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>editado</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>Guardar el perfil ICC editado</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>No se ha podido guardar el perfil editado.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>El perfil no se ha modificado.
¿Realmente desea salir de la edición?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Error en FindFrame</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>Error en la vista previa</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>Error en FindFrameIT8</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>No hay código de barras disponible</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>Tipo de carta incorrecto</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>¡Tipo de carta IT8 incorrecto!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>El código de barras detectado no coincide con el tipo de carta elegido. Reinicie la calibración.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>Tipos de carta distintos</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>¡Tipo de carta IT8 distinto!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>¡El código de barras detectado es distinto! Reinicie la calibración con cartas que tengan el mismo código de barras.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Error en la referencia</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Error en la carta</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Error en la medición</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Error en la homogeneidad de los parches</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>Error en la linealidad de grises</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>Error en la homogeneidad media de los parches</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>Error en CreateICC</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta E demasiado grande</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Error en SaveICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Error en ActivateICC</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>Guardar perfil ICC como:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>Todos los perfiles (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>Se han sustituido algunos caracteres de la entrada «%1».
El resultado sería «%2».
¿Está de acuerdo?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>Caracteres permitidos: letras normales en mayúsculas y minúsculas, dígitos, _, ., +, -, espacio, ( y ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>Nombre de perfil ICC demasiado largo</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>Elija un nombre de archivo de 40 caracteres como máximo.
El nombre elegido «%1» tiene %2 caracteres (sufijo incluido).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>¡Este perfil ICC ya existe!
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 automático</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>Calibración IT8</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Haga clic en el botón «Iniciar».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Preescaneo</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>Buscar carta IT8</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>tercera</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>Zoom a la %1 diapositiva</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>Haga clic en el botón «Iniciar» para reintentarlo.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Ajuste el marco de escaneo como se muestra.
Después haga clic en el botón «Iniciar».</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>Buscar orientación IT8</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>Leyendo el código de barras</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Buscando el archivo de referencia</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>Sustituya la página de la carta de calibración actual por la diapositiva %1 y haga clic en el botón «Iniciar».</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Crear perfil ICC</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>el archivo termina antes de su última fila</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;Ninguno&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>Ocultar curvas</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Mostrar curvas</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>Mostrar RGB</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Mostrar CMY</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>pulgada</translation>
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
        <translation>píxel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>Modo RIR</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Modo Kodachrome</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>Modo negativo</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Infrarrojo</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>Entrada &lt;html&gt;&amp;#8594;&lt;/html&gt; Interno</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>Interno &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>Interno &lt;html&gt;&amp;#8594;&lt;/html&gt; Salida</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>Ruta de entrada</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>Ruta interna</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>Ruta de gris</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Salida/Impresora</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>Ruta de salida/impresora</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Propósito de representación</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incrustar perfil ICC</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Perfil que se incrustará</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>Ruta del perfil que se incrustará</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestión del color</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Ajustes de la imagen</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>Límite negro - Rojo</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>Límite negro - Verde</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>Límite negro - Azul</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>Límite negro - Cian</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>Límite negro - Magenta</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>Límite negro - Amarillo</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>Límite blanco - Rojo</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>Límite blanco - Verde</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>Límite blanco - Azul</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>Límite blanco - Cian</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>Límite blanco - Magenta</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>Límite blanco - Amarillo</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>Mín. rojo</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>Mín. verde</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>Mín. azul</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>Mín. cian</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>Mín. magenta</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>Mín. amarillo</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>Máx. rojo</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>Máx. verde</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>Máx. azul</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>Máx. cian</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>Máx. magenta</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>Máx. amarillo</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compresión del espacio de color</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Eliminación de dominantes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>más claro</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>más fuerte</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>más débil</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>más apagado</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>más cálido</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>más frío</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>menos magenta</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>más magenta</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>más rojo</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>más cian</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>más azul cielo</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>más verde</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>más azul</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>más naranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>Nivel de radio</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Anchura de sombras</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Límite oscuro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Sobreenfoque</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Enfoque oscuro</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Enfoque claro</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>Modo de corrección</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Tamaño de defecto</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>Trama (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>Conservar texto</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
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
        <translation>Gamma de salida</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>Brillo rojo</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>Brillo verde</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>Brillo azul</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>Contraste rojo</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>Contraste verde</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>Contraste azul</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>Luces rojo</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>Luces verde</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>Luces azul</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>Medios tonos rojo</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>Medios tonos verde</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>Medios tonos azul</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>Sombras rojo</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>Sombras verde</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>Sombras azul</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>No se puede obtener la lista de procesos y filtros</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (capa %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (capa %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (capa %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Sombras suaves</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>Tipo de defecto</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>«Procesar todos los defectos»</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>«Procesar defectos negros»</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>«Procesar defectos blancos»</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>Matriz de color 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>Matriz de color 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>Valores de luminancia</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>Peso azul</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>Peso verde</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>Peso rojo</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>Puntos base rojo (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>Puntos base verde (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>Puntos base azul (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>Puntos base cian (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>Puntos base magenta (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>Puntos base amarillo (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>Puntos base neutros (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>Puntos base (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>Guardar... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>No se ha podido escribir el PDF.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>Guardar como imagen... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>No se ha podido obtener la URL del vídeo</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora no ha podido obtener la URL correcta del vídeo de inicio.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Puede ver el vídeo en:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>Versión del formato de archivo</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>Identificador de servicio</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>Número de sobre</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>Prioridad del sobre</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>Hora de envío</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>Identificador ARM</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>Versión ARM</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>Referencia del tipo de objeto</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>Referencia de atributo del objeto</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>Estado de edición</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>Actualización editorial</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>Urgencia</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>Referencia del tema</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>Categoría complementaria</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>Identificador de sección fija</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>Código de ubicación del contenido</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>Nombre de ubicación del contenido</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Hora de publicación</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Hora de caducidad</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>Instrucciones especiales</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>Acción recomendada</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>Servicio de referencia</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>Fecha de referencia</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Número de referencia</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>Hora de creación</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>Fecha de creación digital</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>Hora de creación digital</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>Programa de origen</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>Ciclo del objeto</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>Cargo del autor</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>Sububicación</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>Provincia/estado</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Nombre del país</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>Referencia de transmisión original</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>Aviso de copyright</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>Resumen del pie de foto</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>Redactor</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>Pie de foto rasterizado</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>Orientación de la imagen</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>Identificador de idioma</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>Gestor de trabajos</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>Acciones del trabajo</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Abrir trabajo</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Crear trabajo nuevo</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Guardar trabajo</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>Restablecer los ajustes del trabajo actual</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>Eliminar las entradas seleccionadas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>Lista de trabajos cargados actualmente</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>Cancelar el procesamiento del trabajo actual</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>Cancelar la carga del trabajo</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>Cancelar el guardado del trabajo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Para desactivar esta herramienta y cerrar su cuadro de diálogo, espere a que termine el trabajo actual o cancélelo.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Desactivar esta herramienta y cerrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>Cargar un trabajo</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>No hay trabajos para cargar</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>Trabajo actual:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>¡Velmora no encuentra el archivo!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>¡Velmora no encuentra todos sus archivos!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>No elimine ni cambie el nombre de los archivos después de añadirlos al gestor de trabajos. Si ha cambiado el nombre de archivos o los ha eliminado, deshaga los cambios y vuelva a intentarlo, o empiece de nuevo.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>Todos los ajustes de filtro</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>Aplicar automatismos de imagen</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>Copiar ajustes de dimensiones de escaneo</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>Incluir ruta de salida</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>Incluir nombre del archivo de salida</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>Incluir resolución</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>Detección de marcos</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>Incluir orientación de la imagen</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>Formato de color y profundidad de bits</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>Extraer %1 Aplicar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>Seleccionar y aplicar ajustes</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>Si está activado, se copiará este ajuste de filtro</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>No hay filtros disponibles</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>Si está activado, se copiarán todos los filtros</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Modo Kodachrome</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>Modo negativo</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>Modo positivo</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiará el tipo de material fotográfico</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiarán el formato de color y la profundidad de bits</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se aplicará la detección de marcos después de cargar la imagen</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se aplicarán los automatismos de imagen después de cargar o escanear la imagen</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiará la orientación de la imagen</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiarán los ajustes de dimensiones de escaneo</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiarán los ajustes de resolución de escaneo</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiará la ruta de salida</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>Si está activado, se copiará el nombre del archivo de salida</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>Pegar parámetros del trabajo</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>Seleccione al menos una entrada de trabajo.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Marco n.º</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden conectado:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>No hay conexión
con Taskwarden</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Supervisión iOS del gestor
de trabajos desactivada</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Cargando perfiles Tonaquist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>La ayuda de Velmora está disponible en la ayuda en línea del programa (menú Ayuda).
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>Contacto con el soporte: use la solicitud de soporte del menú Ayuda del programa, que envía este archivo adjunto.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>Este archivo contiene información para el equipo de soporte. Puede borrar cualquier parte que no quiera compartir antes de enviarlo.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>Dimensiones de la imagen</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>Densitómetro</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> Vista previa</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> Ajustes</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>Navegador</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Procesados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>Iniciar todas las carpetas de inspección</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>Detener todas las carpetas de inspección</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Abre el Setup-Navrel, que le guía paso a paso en la creación de una nueva carpeta de inspección.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>Añadir una nueva carpeta de inspección; anula la selección de la carpeta de inspección seleccionada y borra sus atributos para introducir valores nuevos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>Quitar las carpetas de inspección seleccionadas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>Copiar las carpetas de inspección seleccionadas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nombre de la carpeta de inspección</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Descripción de la carpeta de inspección</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Elija un preajuste creado con Velmora o RIR</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>Muestra una descripción detallada de los filtros administrados definidos por el ajuste de marco.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>Actualizar la lista de preajustes si ha creado un preajuste nuevo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Prioridad de la carpeta de inspección; las carpetas de inspección de mayor prioridad se procesan antes que las de menor prioridad</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Carpeta de origen que la carpeta de inspección debe vigilar en busca de archivos entrantes</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>Carpeta de destino en la que la carpeta de inspección debe guardar los archivos procesados</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Carpeta de errores</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>Carpeta de errores a la que la carpeta de inspección debe mover el archivo original si el procesamiento falla</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Carpeta de archivado</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>Carpeta de archivado a la que la carpeta de inspección debe mover los archivos originales después del procesamiento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>Guardar los atributos modificados en la carpeta de inspección</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>Perfil de entrada predeterminado</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>Preferir incrustado</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Perfil de salida</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Propósito de representación</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismos de imagen</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>Detección de marcos</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>Cambiar nombre del archivo a:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>Limitar tamaño del archivo</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Indicar resolución de salida</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Cambiar la altura de las filas para miniaturas más grandes</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Crear, modificar o eliminar carpetas de inspección</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Ver los procesos de carpetas de inspección en ejecución</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Ver los procesos de carpetas de inspección terminados</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Cambiar las preferencias de la aplicación Kelvara</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>sin indicar</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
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
        <translation>¡Se ha encontrado un nuevo ajuste de marco!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>¡Se han encontrado %1 nuevos ajustes de marco!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>¡No se han encontrado nuevos ajustes de marco ni se ha eliminado ninguno existente!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>¡Se ha eliminado un ajuste de marco!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>Se han eliminado %1 ajustes de marco.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>¡Ajustes de marco recargados!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Ocultar detalles</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>Oculta la parte inferior de la ventana, que contiene los atributos detallados de la carpeta de inspección seleccionada.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>Muestra la parte inferior de la ventana, que contiene los atributos detallados de la carpeta de inspección seleccionada.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Seleccione un idioma</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Ejecutar en segundo plano</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>Si está activado, la carpeta de inspección sigue funcionando aunque se cierre la interfaz de usuario. La interfaz se puede volver a abrir haciendo clic en el icono de la carpeta de inspección en el área de notificación.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>Si está activado, la carpeta de inspección se inicia automáticamente al arrancar el ordenador</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>Duración de la animación</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Establece la velocidad de animación de los paneles acoplables. El control deslizante ajusta la duración de la animación entre 1 segundo (lenta) y 0 segundos (rápida, sin animación).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Establece la velocidad de animación de varios elementos de la interfaz de usuario. El control deslizante ajusta la duración de la animación entre 1 segundo (lenta) y 0 segundos (rápida, sin animación).</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>Conservar entradas antiguas en la base de datos</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>Número de días que se conservan en la base de datos las entradas antiguas de archivos procesados. Un valor de 0 significa que se conservan para siempre.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>durante </translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>para siempre</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Número de días que se conservan en la base de datos las entradas antiguas de archivos procesados.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>Empezar a procesar archivos ordenados por</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>Al iniciarse, una carpeta de inspección analiza su carpeta de origen. La lista de archivos de imagen actuales se ordena según el valor elegido en el menú y luego se procesa.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>Definir la aplicación para ver imágenes</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>Seleccione una aplicación para ver archivos de imagen; de lo contrario se usará el visor de imágenes predeterminado.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visor de imágenes predeterminado&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>Abrir un cuadro de diálogo para elegir una aplicación</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>Haga clic para abrir el visor de imágenes definido</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>Probar con una imagen</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>Quitar los ajustes de marco seleccionados</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>Eliminar los ajustes de marco marcados</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>Seleccionar el ajuste de marco que se eliminará</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...máscara en curso </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>Máscara_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;Nueva máscara poligonal&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;Nueva máscara de trazado&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;Nueva máscara de pincel&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;Editar&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;Invertir&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;Mover&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;Sumar&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;Restar&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;Eliminar&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;Ninguna acción&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>Sin conexión con el servidor</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>No se puede abrir el vídeo. El archivo de vídeo no se encuentra en el disco. Velmora no tiene permiso para descargar el archivo.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>Minimizar esta herramienta para mostrar solo una entrada</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>Devolver el cuadro de diálogo de esta herramienta al tamaño que tenía antes de minimizarlo</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Desactivar esta herramienta y cerrar el cuadro de diálogo</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Solicitud de soporte de Velmora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escriba una breve descripción de su problema y haga clic en «Enviar solicitud».&lt;/p&gt;&lt;p&gt;Sus preferencias y datos de registro se adjuntan para el análisis del soporte. Todos los datos se transmiten por una conexión cifrada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selección de idioma:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>Dirección de correo electrónico: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>Confirmar dirección de correo electrónico: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>Número de incidencia (opcional): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>Describa aquí su problema: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>Restablecer preferencias</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Enviar solicitud</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>Error al transferir los datos</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>Confirme su dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>Introduzca un número de incidencia válido o describa su problema en el campo de texto correspondiente.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Introduzca un número de incidencia válido o deje este campo vacío.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>¡No se encuentran los archivos de registro y de preferencias! Póngase en contacto con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora no ha podido abrir el archivo de preferencias comprimido. Póngase en contacto con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora no ha podido transferir los datos necesarios.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Póngase en contacto con nuestro equipo de soporte si este mensaje de error vuelve a aparecer.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>Datos transmitidos correctamente</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora ha transmitido correctamente los datos necesarios.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>Puede cerrar este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>Se ha producido un error SSL</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora no ha podido establecer una conexión segura
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>con el servidor. Se han producido los siguientes
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>errores SSL:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>Pie de foto:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>Campo de texto para la descripción de la imagen</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>Redactor del pie de foto:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>Campo de texto para el nombre del autor de los datos IPTC</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titular:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>Campo de texto para el titular de la imagen</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>Instrucciones especiales:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>Campo de texto para instrucciones especiales</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>Campo de texto para el nombre del autor de la imagen</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>Cargo del autor:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>Campo de texto para el título que el autor ha dado a su imagen</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>Campo de texto para los créditos, normalmente el fotógrafo y la agencia</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>Campo de texto para el primer editor de esta imagen</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>Campo de texto para el nombre formal de esta imagen, a menudo el nombre de archivo</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Fecha de creación:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>Seleccionar la fecha de creación</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>Campo de texto para la ciudad de creación</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>Provincia/estado:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>Campo de texto para la provincia o el estado de creación</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Nombre del país:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>Campo de texto para el país de creación</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>Referencia de transmisión original:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>Campo de texto para el lugar desde el que se transmitió originalmente la imagen</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>Aviso de copyright:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>Campo de texto para avisos de copyright como el año, protección total o parcial, nombre del titular de los derechos, etc.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Pie de foto</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>Seleccionar «hoy» como fecha de creación</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>Escriba palabras o frases clave y pulse Intro</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>Lista de palabras clave que describen esta imagen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>Añadir palabra clave</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>Seleccione una palabra clave, escriba una nueva y haga clic en este botón para sustituirla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>Eliminar la palabra clave seleccionada</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>Longitud máx. alcanzada</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>No se han podido guardar los valores IPTC.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>El archivo es demasiado grande para valores IPTC.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>El archivo no contiene valores IPTC.</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>Definir la calidad de imagen; una calidad mayor da un archivo más grande</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Seleccionar un factor de calidad predefinido</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Factor de calidad en porcentaje</translation>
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
        <translation>Compresión JPEG estándar</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>Baseline (optimizado)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>Optimizar la compresión para un archivo pequeño; el archivo puede tardar algo más en abrirse</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progresivo</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Optimizar la compresión para la web; el archivo puede ser algo más grande</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>Con pérdida</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>Seleccione el tipo de compresión</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>Seleccione el tipo de compresión</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>Definir la compresión por calidad; una calidad mayor da un archivo más grande</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Seleccionar un factor de calidad predefinido</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Factor de calidad en porcentaje</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>Definir la compresión por relación; una relación menor da un archivo más grande</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>Definir la compresión por tamaño de archivo; un archivo más pequeño da menos calidad de imagen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>Tamaño de archivo estimado</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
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
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>Ajustes del cargador</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>Posición actual:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>Número máximo de diapositivas:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>Cargador rotativo</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>Diapositivas para escanear</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>Número de diapositivas que se escanearán desde la posición actual:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>Escanear desde la posición hasta el final del cargador:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>Escanear una selección de diapositivas (p. ej. 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>Escaneo general terminado</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>Impreso por</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>Tintas</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* ¡La gestión del color «Entrada -&gt; Interno» está desactivada!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* No se ha definido el perfil de entrada.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* Está usando el perfil de entrada estándar. Optimice el resultado con una calibración IT8 individual del escáner.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* No se ha definido el perfil interno.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* El perfil interno debería ser AdobeRGB (1998).
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>Parece que sus ajustes de gestión del color no son los ideales para calibrar una impresora.
Para obtener resultados óptimos, realice una calibración IT8 del escáner y utilice la carta IT8 de Velmora para originales opacos.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>Compruebe «Preferencias &gt; CMS»: perfil de entrada, perfil interno y ColorMatching.
Mensaje de error detallado:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>Realice ahora una calibración IT8 del escáner o compruebe sus ajustes CMS si ya ha calibrado el escáner.
Haga clic en «Ignorar» para conservar sus ajustes actuales.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>Calibrar escáner</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>¿Volver a escanear?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Haga clic en el botón «Iniciar».</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Ajuste el marco de escaneo como se muestra.
Después haga clic en el botón «Iniciar».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Preescaneo</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>Buscar carta de calibración</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>Obteniendo la imagen de vista previa</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>Buscar orientación de la carta de calibración</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Buscando el archivo de referencia</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>Midiendo los parches</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>Escaneo &amp; preprocesamiento correctos.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Crear perfil ICC</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>La creación del perfil ha terminado; el perfil se está guardando.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>¡Carta de perfilado no encontrada! Coloque una carta de perfilado válida en el cristal.</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>El nuevo perfil ICC de impresora se ha creado y guardado correctamente.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>El perfil creado no se ha guardado.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
Haga clic en «Finalizar» para salir de este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>Los datos escaneados y medidos aún no se han procesado. ¿Realmente desea salir sin crear un perfil ICC?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Carta no encontrada y operación cancelada por el usuario.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>La medición no se corresponde con el resultado esperado. Compruebe la tapa de la unidad de transparencias y la tapa del escáner y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>Error durante el preescaneo.
Cierre el PrinterProfilingNavrel y asegúrese de que el escáner está bien conectado antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Error en FindFrame</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>Error al obtener la vista previa</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>Error en FindFrame PC</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Error en la referencia</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Error en la carta</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Error en la medición</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Error en la homogeneidad de los parches</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>Error al crear el perfil.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>La calibración de la impresora se ha realizado con un DeltaE medio de </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation> y un DeltaE máximo de </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE demasiado grande o negativo (medio o máximo).</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>Guardando perfil ICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Error en ActivateICC</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Error en SaveICC</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>Una comprobación previa de los parches de color medidos no se corresponde con el resultado esperado.
Coloque una o varias hojas en blanco del papel usado para imprimir la carta en el cristal, detrás de la carta de impresora, para obtener un fondo blanco mayor, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfiles</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Navrel de perfilado de impresora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Desactive la gestión del color en el controlador de la impresora.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>Active la gestión del color en el controlador de la impresora.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>Enviando el trabajo a la impresora</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Impresión cancelada</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Cambiar al zoom 1:1 de alta calidad; se muestran los ajustes. Los efectos de todos los filtros activos se calculan para toda la imagen en lugar de solo para el área visible. Al mover el rectángulo de navegación amarillo se verá el resultado de inmediato. En imágenes grandes este cálculo puede tardar un tiempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>Opción de vista previa automática al 100%</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Eliminar ajustes</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>Preajustes RwS</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>Guardar los ajustes actuales</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>Título de los ajustes:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>está protegido por Velmora y no se puede sobrescribir. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>Ya existe un conjunto de parámetros con el nombre seleccionado. ¿Desea sobrescribirlo? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>¿Realmente desea eliminar este ajuste?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>Eliminando conjunto de parámetros</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>El conjunto de parámetros no se puede eliminar porque se usa en las opciones de Routewise.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>Demasiadas contraseñas incorrectas. El próximo intento será posible dentro de %n segundo.</numerusform>
            <numerusform>Demasiadas contraseñas incorrectas. El próximo intento será posible dentro de %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>Restablecimiento del software</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>Se han eliminado todos los archivos de ajustes de QV8.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>No se han podido eliminar algunos archivos de ajustes de QV8.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>Cargar preferencias</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>Sus preferencias actuales se sobrescribirán.
¿Está seguro?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>No se han podido cargar las preferencias.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>Estas preferencias no son compatibles con esta versión.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>Preferencias cargadas correctamente.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Se ha rechazado el archivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>Preescaneo</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>Escaneando imagen</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Escaneando imagen Deepstack</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>Escaneando infrarrojo</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>Antes de usar la herramienta de clonar, defina un área de origen manteniendo pulsada la tecla </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> y haciendo clic en la ventana de vista previa.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>No se ha seleccionado ningún origen para clonar</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>Elija otro nombre para esta máscara.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>Nombre de la máscara:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>El nombre introducido no es un nombre de máscara válido.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>El nombre seleccionado pertenece a una máscara QLRx y no se puede sobrescribir.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>El nombre seleccionado pertenece a una máscara iQLR y no se puede sobrescribir.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>El nombre introducido ya lo usa la máscara de otra herramienta.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>¡El nombre de máscara ya existe!
Sobrescribir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>¡Velmora no encuentra el archivo!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>¡Velmora no encuentra todos sus archivos!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>No elimine ni cambie el nombre de los archivos después de añadirlos al gestor de trabajos. Si ha cambiado el nombre de archivos o los ha eliminado, deshaga los cambios y vuelva a intentarlo, o empiece de nuevo.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>No elimine ni cambie el nombre de los archivos después de añadirlos al área de vista previa. Si ha cambiado el nombre de archivos o los ha eliminado, deshaga los cambios y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>¿Cargar el último trabajo guardado?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>¿Desea cargar el último trabajo guardado?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Estado del escáner</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Se ha solicitado una vista previa Deepstack
pero no hay suficientes imágenes de entrada.

¿Desea iniciar ahora un nuevo preescaneo?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>El marco de escaneo que va a escanear superará el tamaño de archivo recomendado.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>Al menos uno de los marcos de escaneo que va a escanear superará el tamaño de archivo recomendado.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>Continuar el escaneo</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>¿Desea continuar escaneando?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>Esta acción puede causar problemas de memoria que podrían bloquear Velmora y la aplicación anfitriona.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Carpeta no encontrada.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>¡Compruebe el nombre de la carpeta!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>Advertencia: la carpeta </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> no es válida</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>Advertencia: el nombre de archivo </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Estado del proceso</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>Se ha perdido la conexión con el escáner.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>Compruebe el cable de datos y la alimentación.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>Hay que calibrar el escáner.
Coloque la regla de calibración en el escáner y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>Error de conexión con el escáner.
Compruebe el cable USB.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>Retire la cubierta blanca de la tapa del escáner para escanear diapositivas o tiras de película.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>Inserte primero el portapelículas y pulse después el botón de escaneo o de vista previa.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>Inserte el portapelículas y vuelva a empezar pulsando preescaneo.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>¡Falta el portapelículas!
Al escanear en modo transparencia, use uno de los portapelículas suministrados con el escáner.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>Error: no se ha podido comprobar el estado.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>Error: no se ha podido calibrar el escáner por tiempo de espera agotado.</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>Escaneo por lotes completado correctamente.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>Error de escaneo.
No se ha encontrado la película.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>Error de escaneo. Compruebe el portapelículas y el medio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>Retire el portapelículas para calibrar el escáner.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requiere ciertas condiciones de CMS para una prueba en pantalla válida. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Defina lo siguiente en las preferencias para obtener una prueba en pantalla (SoftProof) de su imagen:&lt;/p&gt;&lt;p&gt;* Entrada → Espacio de trabajo&lt;/p&gt;&lt;p&gt;* Espacio de trabajo → Monitor&lt;/p&gt;&lt;p&gt;* Espacio de trabajo → Salida&lt;/p&gt;&lt;p&gt;* Perfil de entrada&lt;/p&gt;&lt;p&gt;* Perfil de salida&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Abrir preferencias</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>La exposición automática activada invalidará el perfilado IT8 utilizado.&lt;br&gt;También se desactivará la gestión del color «Entrada -&gt; Espacio de trabajo».</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>Desplazar la imagen a la izquierda</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>Desplazar la imagen a la derecha</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>Error de escaneo.
No se ha encontrado la película o la tira es demasiado larga (tamaño máximo: 6 imágenes de 35 mm).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>Error de escaneo.
No se ha encontrado la película o la solapa trasera está cerrada.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>Se ha producido un error al obtener el estado del escáner.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>Cancelando el escaneo general</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>Calibración CCD: no se ha podido eliminar el archivo existente 120WhiteCaliData.raw.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>Elimine el archivo </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> manualmente.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>¡La calibración del escáner no se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>Retire el portapelículas y vuelva a ejecutar la calibración («Herramientas &gt; Calibrar CCD...»).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>El escáner conectado requiere una calibración.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>Retire el portapelículas y haga clic en Aceptar para iniciar la calibración automática.
Puede iniciar la calibración manualmente con «Herramientas &gt; Calibrar CCD...».</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>Cargando portapelículas.
Velmora 8 se reiniciará ahora.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>La ganancia analógica se ha</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>desactivado.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>activado.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>Sus cambios solo se reflejarán correctamente en la&lt;br&gt;vista previa después del próximo preescaneo.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>¿Desea iniciar ahora un nuevo preescaneo?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>¡La vista previa actual es demasiado pequeña para obtener resultados óptimos!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>Considere ampliar el zoom y volver a aplicar los automatismos de imagen.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>Inserte un medio válido y vuelva a intentar elegir el material.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>El canal adicional del archivo no se utiliza.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>No se pudo abrir la imagen %1.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>No hay espacio suficiente en el disco para los archivos temporales de la imagen.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>No hay espacio suficiente en el disco para los archivos temporales de la imagen %1.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>Infrarrojo sin usar: sin marca de escaneo en bruto</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>La imagen infrarroja del archivo no se usa: su nota del fabricante no marca el archivo como un escaneo en bruto de este programa, así que su directorio infrarrojo puede contener cualquier cosa.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>La imagen %1 es demasiado grande para el espacio libre de la carpeta de archivos temporales.</translation>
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
        <translation>Gradación</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>Corrección global del color</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>Pipeta neutra</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>Corrección selectiva del color</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>Máscara de enfoque</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>Herramienta de clonar</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>Destramado</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>Ajustes de la imagen</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - Eliminación de polvo y arañazos</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - Eliminación de polvo y arañazos</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>Escanear el marco activo en todas las imágenes del alimentador actual</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>Iniciar el procesamiento de todos los marcos</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>No se ha podido iniciar el escaneo.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>Uno o varios marcos de escaneo superan las capacidades del escáner y se omitirán al escanear, salvo que reduzca su tamaño o su resolución de escaneo.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>El marco de escaneo supera las capacidades del escáner y no se puede escanear salvo que reduzca su tamaño o su resolución de escaneo.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>Limitar los marcos de escaneo</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>Si está activado, los marcos de escaneo no se pueden dibujar más grandes de lo que admite el escáner.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>Modo de escaneo</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>Profundidad de color</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>Rot./Volteo</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>Ajuste auto</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>Para usar la calibración de impresora, cambie al modo de escaneo de opacos.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Iniciar calibración de impresora</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>Calibrar CCD...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>Conjunto de marcos</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>Cargar conjunto de marcos</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>Eliminar conjunto de marcos</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>Trabajos</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>Cargar trabajo</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>Eliminar trabajo</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>Ajustes de marco</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>Guardar ajustes de marco</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>Cargar ajustes de marco</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>Eliminar ajustes de marco</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>Detectar marcos</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>Pipeta neutra</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>Voltear, reflejar o girar la vista previa</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>Rot./Volteo</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>Cal. IT8</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - Archivos de imagen</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>Seleccione el tipo de material que se procesará</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fijar enfoque</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>Iniciar vista previa</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Iniciar procesamiento</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>Estado del proceso</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>Estado del escáner</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Estado del escáner</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>Calibrar lámpara...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>Preparando un escaneo aproximado para la exposición automática.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>Escaneo aproximado terminado.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>Consejo para el enfoque manual:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>Asegúrese de elegir un punto de enfoque con suficientes detalles.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>Película APS</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>Leyendo la información de la imagen:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>No se han podido abrir las siguientes imágenes:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>No se admiten imágenes DNG sin procesar ni imágenes DNG lineales con compresión con pérdida. Conviértalas al formato DNG lineal sin pérdida.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
        <translation>Actualizando la vista previa...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Restablecer los valores predeterminados (Mayús + clic = eliminar todos los marcos)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>Guardar el conjunto de marcos actual</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>Título del conjunto de marcos:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>Ya existe un conjunto de marcos con este nombre. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>Guardar el trabajo actual</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>Introduzca un nombre para el trabajo actual:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>Ya existe un trabajo con este nombre. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>Guardar los ajustes de marco actuales</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>Título de los ajustes de marco:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>Ya existen ajustes de marco con este nombre. ¿Desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>Este nombre no es válido.
Use solo A-Z, a-z, 0-9 y _.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>¿Eliminar el conjunto de marcos?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>¿Eliminar el trabajo?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>¿Realmente desea eliminar este conjunto de marcos?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>¿Realmente desea eliminar este trabajo?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>¿Guardar el conjunto de marcos actual?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>¿Guardar el trabajo actual?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>¿Desea guardar el conjunto de marcos actual?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>¿Desea guardar el trabajo actual?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>Exportar el ajuste de marco actual como preajuste de carpeta de inspección</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>Nombre del preajuste de carpeta de inspección:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>Ya existen ajustes de Kelvara con este nombre. ¿Desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>No se ha podido eliminar el archivo</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>La eliminación del archivo existente %1 ha fallado con el mensaje de error: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>El trabajo está vacío y no se guardará</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>Cargar trabajo</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>Eliminar trabajo</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>Eliminar todos los trabajos</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>Este nombre no es válido.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>Este nombre no es válido.
No use el carácter «%1».</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>Guardar el trabajo actual</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>Introduzca un nombre para el trabajo actual:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>¡Ya existe un archivo de trabajo con ese nombre! ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>No se ha podido guardar el archivo de trabajo</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>¿Eliminar TODOS los trabajos?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>¿Realmente desea eliminar TODOS los trabajos guardados?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>¿Desea guardar el trabajo actual antes de salir?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>El tamaño de archivo estimado en formato JPEG supera los 5 MB.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>¿Desea guardar el trabajo actual antes de cambiar a Routewise?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>¿Cambiar a Routewise?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>¿Ha elegido el portapelículas correcto y seleccionado una imagen en la vista general?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel activo. Haga clic aquí para desactivarlo</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel inactivo. Haga clic aquí para activarlo</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise activo. Haga clic aquí para desactivarlo</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inactivo. Haga clic aquí para activarlo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Iniciar Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Iniciar Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - Volver al paso anterior</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel activo&lt;/b&gt;: le guiará en el proceso de adquisición de imágenes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise activo&lt;/b&gt;: le guiará en el proceso de adquisición de imágenes.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Seleccione el &lt;b&gt;modo de color&lt;/b&gt; (profundidad de bits).</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Seleccione &lt;b&gt;origen&lt;/b&gt;, &lt;b&gt;tarea&lt;/b&gt; y &lt;b&gt;modo de color&lt;/b&gt; (profundidad de bits).</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>Haga clic en el botón &lt;b&gt;«Iniciar»&lt;/b&gt; o pulse &lt;b&gt;«Intro»&lt;/b&gt; para continuar.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Para salir del modo Ostrel Navrel, haga clic en el icono azul &lt;b&gt;«Ostrel Navrel»&lt;/b&gt; de la esquina superior izquierda. Volverá a la interfaz habitual.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Para salir del modo Routewise, haga clic en el icono azul &lt;b&gt;«Routewise»&lt;/b&gt; de la esquina superior izquierda. Volverá a la interfaz habitual.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>Vídeo tutorial</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Asistente Ostrel Navrel</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Asistente Routewise</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>Sin automatismo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - Continuar con el paso siguiente</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - Continuar con el paso siguiente</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>¿Hacer un nuevo preescaneo?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>Ha cambiado la geometría del marco de escaneo después de usar herramientas de filtro posteriores.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
¿Desea restablecer las herramientas de filtro posteriores?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Finalizar Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>Como ha cambiado la resolución de escaneo, puede que tenga que cambiar los parámetros de filtro del paso actual.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

¿Desea comprobar los parámetros con una vista previa 1:1?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>La luz infrarroja no atraviesa las películas en B/N con mucho haluro de plata. En ese caso iQLR no funciona. Más información:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>Aceptar (no volver a avisar)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Deshaga los cambios con el botón &lt;b&gt;«Restablecer»&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;Seleccione una parte de la imagen con zoom al &lt;b&gt;100%&lt;/b&gt; para visualizar la intensidad del filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Haga clic en &lt;b&gt;«Continuar»&lt;/b&gt; o pulse &lt;b&gt;«Intro»&lt;/b&gt; para seguir.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Vista previa&lt;/b&gt; iniciada.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Preescaneo&lt;/b&gt; iniciado.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Procesamiento final&lt;/b&gt; iniciado.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Escaneo final&lt;/b&gt; iniciado.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Resolución&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;Arrastre los bordes o las esquinas del marco de escaneo rojo para ajustar su tamaño.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; Seleccione la resolución de escaneo.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; Seleccione el formato de salida.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Seleccione el fabricante, el tipo y la sensibilidad de la película.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; La CCR (eliminación de dominantes) está activa; desmarque la casilla para desactivarla.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; Ajuste los valores de exposición y tolerancia (umbral de la máscara naranja) con los controles deslizantes.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Pipeta neutra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; La corrección con pipeta neutra ya se ha aplicado. Haga clic en el botón de la herramienta para volver a aplicarla.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Una vez ajustado el zoom al marco de escaneo seleccionado, se aplicará la pipeta neutra.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  Seleccione la herramienta pipeta neutra y haga clic en una zona de la imagen que muestre una dominante pero debería ser gris neutro.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Corrección automática&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; La corrección automática de la imagen ya se ha aplicado. Haga clic en el botón de la herramienta para volver a aplicarla.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Una vez ajustado el zoom al marco de escaneo seleccionado, se aplicará la corrección automática de la imagen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Se ha aplicado la corrección automática de la imagen.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Histograma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; Una vez ajustado el zoom al marco de escaneo seleccionado, defina los puntos de sombras, luces y medios tonos con el control deslizante bajo el gráfico.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;Defina los puntos de sombras, luces y medios tonos con el control deslizante bajo el gráfico.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Gradación&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;Los puntos negros del gráfico se pueden mover para modificar la curva.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;Los controles deslizantes permiten modificar los medios tonos y el contraste.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Advertencia:&lt;/b&gt; realice los ajustes con cuidado. Los movimientos bruscos pueden alterar la imagen de forma drástica.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Corrección global del color (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;Mueva el punto negro en el círculo cromático o haga clic en uno de los campos de color fuera del círculo para realizar correcciones globales del color.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Corrección selectiva del color (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Restaure la intensidad del color en toda la imagen con el botón KVL o el control deslizante de abajo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Sustituya, sature o desature colores individuales.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;Desature los colores fuera del círculo moviéndolos hacia dentro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;Sature o sustituya cualquier color haciendo clic en él en la imagen.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; Mueva el color desde el centro del círculo hacia el color deseado fuera del círculo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Controle el tono, la saturación y la luminosidad con los controles deslizantes verticales.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;Ajuste la luminosidad de cualquier color (o de su tono de gris) con el control deslizante vertical correspondiente.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Revela más detalles en las zonas oscuras y conserva los detalles de las luces.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; Controle la intensidad y el tamaño del efecto con los controles deslizantes.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Máscara de enfoque (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; Use los controles deslizantes para ajustar la intensidad, el radio y el umbral del enfoque.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Destramado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;El destramado reconoce y elimina la trama utilizada para imprimir la imagen o el documento.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Actívelo para eliminar la trama.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Desactívelo para conservar la trama.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;Amplía el rango dinámico del escáner y reduce el ruido digital de la imagen.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Esta herramienta está &lt;b&gt;activada&lt;/b&gt; automáticamente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Desactive Deepstack con el botón de la barra de herramientas situada encima de la imagen.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin infrarrojo (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;Seleccione una opción del menú desplegable y use el control deslizante correspondiente para ajustarla.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;Seleccione una opción del menú desplegable y use el control deslizante correspondiente para ajustarla.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Archivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Seleccione en el menú desplegable el formato del archivo resultante.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;Asígnele un nombre y elija la ruta donde se guardará.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>No se ha encontrado ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>Sin IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>Lo sentimos, este formato de archivo no admite etiquetas IPTC.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>¡No se ha podido iniciar el modo de archivado único!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>Algunos ajustes de los archivos RIR Raw no se pudieron reproducir en su sistema. Compruebe los detalles a continuación.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>El archivo de trabajo de %1 está dañado o incompleto. Se ha cargado lo que se pudo leer: %2 marcos.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>Estas imágenes del trabajo %1 no están en este ordenador; sus marcos no se han cargado:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>un DNG de un tipo que no se puede abrir</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Elegir un color propio</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>Mueva el ratón sobre el</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>área de vista previa para seleccionar</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>la zona que desea ampliar o pulse</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>la tecla «Esc» para cancelar.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>Detectando los bordes de la imagen</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>escaneo para impresión</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>Retirado de la cola</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Error de E/S</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>Error de filtro</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>No se ha guardado correctamente</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>Solo un escáner puede hacer una segunda exposición; desactive la exposición múltiple para esta imagen.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar en %1</translation>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>Error de</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>Sin nombre (quizá dañado)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Modo Kodachrome:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>Modo positivo:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>Selección de perfil</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>No se ha encontrado ningún perfil incrustado. Seleccione uno.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Perfiles:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>Escaneo sin procesar</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>Presentación: definida por el usuario</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>Corrección rápida: mejora automática</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>Corrección rápida: exposición +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>Corrección rápida: exposición +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>Corrección rápida: exposición -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>Corrección rápida: exposición -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>Corrección rápida: proteger las luces</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>Corrección rápida: detalles en sombras</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>Reparar: foto oscura</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>Reparar: eliminar dominante</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>Reparar: eliminar dominante fuerte</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>Reparar: eliminar polvo &amp; arañazos</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>Reparar: eliminar grano y ruido</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>Color: restauración del color</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>Color: color a blanco y negro</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>Color: intensidad</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>B&amp;N: filtro rojo</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>B&amp;N: filtro verde</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>B&amp;N: filtro azul</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>B&amp;N: filtro amarillo</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>B&amp;N: filtro naranja</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Escaneos Ostrel</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>Sin automatismo</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>Presentación: TV estándar</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>Presentación: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>Presentación: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>Correo electrónico: tamaño muy pequeño</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>Correo electrónico: tamaño pequeño</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>Correo electrónico: tamaño mediano</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>Correo electrónico: tamaño grande</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>Correo electrónico: tamaño muy grande</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>Destramado: periódico</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>Destramado: revista</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>Destramado: impresión artística</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>Edición: rápida</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>Edición: exhaustiva</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>Impreso</translation>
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
        <translation>Origen desconocido</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>Seleccionar archivo de referencia</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>Archivos de referencia</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>El valor de renameType indicado (%1) está fuera de rango (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>El valor de startIndex indicado (%1) está fuera de rango (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>El valor de baseName indicado (%1) no es un nombre de archivo válido</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>Detectando los bordes de la imagen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Copiando</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>Creando miniatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>En espera: el archivo está vacío</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>Carpeta de inspección</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>Detectado a las</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>Carpetas de inspección activas y su contenido</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>Ruta de la carpeta de inspección</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>Estado del proceso</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>Número actual de archivos en esta carpeta de inspección</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>Tamaño del archivo de imagen original</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>Hora a la que se añadió este archivo de imagen a la cola de procesamiento</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>Pasada de archivado</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>Comando de archivado único</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden conectado:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>No hay conexión
con Taskwarden</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Supervisión iOS del gestor
de trabajos desactivada</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espacio libre en disco:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>Pasadas de archivado posibles:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>Iniciar la siguiente pasada de archivado.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>Detener la pasada de archivado actual.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>¡Pasada de archivado detenida por el usuario!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>Pasada de archivado cancelada por un error externo.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>Pasada de archivado terminada.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>Iniciando preescaneo %1x</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>Esperando a que se guarden los datos del preescaneo de alta resolución.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>Iniciar detección de marcos:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>Iniciando la creación de %1 marco(s)</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>Marcos encontrados: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>Escaneando y procesando el marco %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>¡Se eliminarán los últimos %1 archivo(s) creados! ¿Continuar?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>Contraseña + INTRO o ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>Introduzca la contraseña y pulse INTRO para confirmar o ESC para cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>¡La contraseña introducida no es correcta!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>¡Hay un trabajo de archivado en curso!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>¡Detenga la pasada de archivado actual antes de salir de la aplicación!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>¡No han terminado todos los procesos de la pasada de archivado actual!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>¡Espere a que termine!</translation>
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
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Marca de tiempo de la creación final de la imagen</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Para ver la imagen procesada, haga clic en el símbolo del ojo y se abrirá en su visor de imágenes habitual. También puede hacer clic con el botón derecho en una entrada de la lista y elegir el comando correspondiente.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Cambie el tamaño de la imagen de vista previa con el control deslizante inferior</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Nombre del archivo de imagen procesado</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Tamaño del archivo de imagen procesado</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>Haga clic en el símbolo %1 para abrirla. También puede hacer clic con el botón derecho en una entrada de la lista y elegir el comando correspondiente.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Ruta de la carpeta en la que se ha guardado la imagen procesada</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Marca de tiempo del inicio de la acción</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Estado de la acción. Para ver la imagen procesada, haga clic en el símbolo del ojo y se abrirá en su visor de imágenes habitual. También puede hacer clic con el botón derecho en una entrada de la lista y elegir el comando correspondiente.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Información detallada sobre la acción</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Información sobre el progreso de la acción</translation>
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
        <translation>Destramado</translation>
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
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradación</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>Corrección global del color</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Pipeta neutra</translation>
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
        <translation>Herramienta de clonar</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>Filtro desconocido</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Definir el punto de enfoque (haga clic en la vista previa grande)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>Actualizar la vista previa con el valor de enfoque actual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>Iniciar el autoenfoque del escáner (puede tardar varios segundos)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>Conservar cambios</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>Salir del cuadro de diálogo sin cambios</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>Vista previa del enfoque</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>Vista previa con el valor de enfoque anterior</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>Valor de enfoque anterior</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>Ajustar el valor de enfoque actual</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>Vista previa con el valor de enfoque actual</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>Valor de enfoque actual</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>El escáner está buscando el enfoque óptimo</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>Definir el tono</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>Definir la saturación</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>Definir la luminancia</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>Con este botón puede buscar actualizaciones de software.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>Restablece todas las preferencias generales; se perderán sus cambios.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> Restablecimiento del software </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>Atención: restablece el software y elimina sus preferencias, incluidos los ajustes guardados</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>Si marca esta opción, las preferencias específicas de su escáner se eliminarán cuando siga trabajando con él. Se perderán sus cambios.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>Eliminar preferencias del escáner</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>Marque para restablecer las preferencias de fábrica</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>Las preferencias exportadas se pueden volver a cargar en el cuadro de diálogo de servicio.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Cargar preferencias</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>Actívelo para que su software Velmora sea visible para las aplicaciones Taskwarden de la misma red Wi-Fi.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>Introduzca un código PIN de cuatro dígitos. Use solo números.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>Ver el archivo de registro.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Abrir archivo de registro</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>Trabajos</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>Seleccionar trabajos para cargar</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>Seleccionar todos los trabajos</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>No hay trabajos guardados</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>Marque la casilla para cargar la sesión. Arrastre un elemento para cambiar el orden de carga de las sesiones.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>Eliminar los trabajos seleccionados</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>Haga clic en el botón para borrar el campo de texto</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>la dirección %1 no está permitida</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>ninguna respuesta en %1 segundos</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>Elija el método de actualización para esta versión:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>Instalar la actualización automáticamente </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>Descargar las actualizaciones, pero dejarme elegir cuándo instalarlas</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Estimado usuario de Velmora: </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>Cargando contenido de Internet...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>Si este mensaje no desaparece, hay un problema con la conexión</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>a Internet o con la configuración del cortafuegos.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>Buscar nuevas actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>en cada inicio</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>a diario</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanalmente</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensualmente</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Notas de la versión&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Cargando las notas de la versión. Espere, por favor ...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>No se han podido cargar las notas de la versión.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>¡Hay una nueva versión de Velmora disponible gratis!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>Tamaño de las actualizaciones para %1 archivos: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>Versión instalada actualmente: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>Nueva versión: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>Fecha de publicación: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>¡En este momento no hay actualizaciones disponibles!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Seleccionar carpeta:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara se está ejecutando; la actualización automática fallará si no se detiene Kelvara. ¿Desea detenerlo automáticamente?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Cerrando Kelvara ...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>Los %1 instaladores se ejecutarán automáticamente después de la descarga.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>Ejecute manualmente los %1 instaladores cuando termine la descarga.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>Nota: ¡descarga de varios archivos!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Para actualizar Velmora es necesario descargar instaladores de actualización individuales para los escáneres conectados de distintas clases de modelo.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>falta la carpeta de descarga</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>Descargando %1 %2 de %3 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>El archivo descargado %1 no coincide con su suma de comprobación publicada y no se ha conservado.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>No se ha podido abrir %1 para escribir %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>La actualización no se ha instalado: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>no hay ninguna clave de actualización configurada.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: sus parámetros contienen un carácter de control.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>no se ha descargado ningún instalador.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>no se ha podido iniciar el instalador.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>No hay ninguna clave de actualización configurada: no se puede descargar la actualización.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>El archivo descargado %1 no se ha conservado: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>La actualización indica un archivo que no está guardado: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: el archivo ha cambiado después de descargarse.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>No se pudo contactar con el servidor de actualizaciones (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>Compruebe la conexión a Internet y la configuración del cortafuegos, y vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>Cancelar. Mantenga pulsada &lt;ALT&gt; para cancelar todos los escaneos pendientes</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abrir archivo de imagen</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>Subida terminada</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>Procesando filtro</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>El gestor de trabajos de Velmora se ha cancelado.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>El gestor de trabajos de Velmora ha completado todas las tareas. Duración: %1h %2m %3s.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>Tamaño de icono normal</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>Tamaño de icono mediano</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>Tamaño de icono pequeño</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>Texto visible</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>Texto oculto</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>Transfiriendo datos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>No se ha podido obtener la URL del vídeo</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora no ha podido obtener la URL correcta
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>del vídeo de inicio.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Error al reproducir el vídeo de inicio de Velmora</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora no ha podido reproducir el vídeo de inicio.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>Puede deberse a varias causas. Quizá haya fallado la conexión con el servidor de vídeo.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Puede ver el vídeo en:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>Cambiar de cuenta de usuario</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>Restablecer los ajustes de la cuenta actual e iniciar sesión con otros datos de usuario</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>La imagen se escalará a 1024 px.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>La imagen se escalará a 1920 px.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>La imagen se subirá con su tamaño real, definido en el cuadro de diálogo «Dimensiones de la imagen».</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Solicitar soporte en línea</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>Sin conexión con el servidor</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>El soporte en línea está desactivado. Póngase en contacto con el administrador del sistema.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Soporte en línea de Velmora</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>Patentes</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Ajustes de Taskwarden: permite supervisar el gestor de trabajos en su dispositivo iOS (se necesita la aplicación Taskwarden).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> Por motivos de seguridad, puede definir un código PIN de cuatro dígitos.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour no está instalado</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>Bonjour no está instalado en este equipo. Instale Bonjour para usar Taskwarden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Cargar preferencias</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Preferencias QV (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora y Routewise son marcas de Quillmoor Labs.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>ninguna registrada</translation>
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
        <translation>Bienvenido a Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Concepto Routewise</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Concepto Routewise</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>Cuadro de diálogo de servicio</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Funciones exclusivas de Velmora</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Reproducir el vídeo de introducción de Velmora 8</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise guía cada escaneo desde el primer preescaneo hasta el archivo archivado: propone los ajustes de cada marco, los conserva con el marco y los vuelve a aplicar en cada pasada posterior, de modo que toda una película recibe el mismo cuidado que su primera imagen.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Reproducir el vídeo de introducción de Velmora 8 Routewise</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Origen de la imagen</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>Seleccionar el origen de la imagen</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



Iniciar</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Iniciar Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>Carpeta actual</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>Abre un cuadro de diálogo de archivos para añadir carpetas a la lista inferior. Las carpetas también pueden añadirse arrastrándolas (drag&amp;drop) a la zona de miniaturas.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>Quitar carpetas de la lista inferior</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Quitar carpeta</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>Seleccione una carpeta para añadir</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>Volver a crear las miniaturas seleccionadas</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>Cambiar el nombre del archivo seleccionado</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>Añadir las imágenes seleccionadas al gestor de trabajos</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Restablecer los datos RAW de Quorra</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Restablecer los datos RAW de RIR</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>Valoración / Etiqueta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>Dimensiones</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>Tipo RIR</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>Número de archivos: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>Calibración IT8 terminada</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>Haga clic para cerrar el cuadro de diálogo y guardar el perfil ICC.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DensitometerWidget</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>Valor original</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>Valor modificado</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>Haga clic y mantenga pulsado para mostrar el punto negro</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>Haga clic y mantenga pulsado para mostrar el punto blanco</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>Haga clic para fijar el punto negro</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>Haga clic para fijar el punto blanco</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>Cambiar entre la vista previa PixelZoom y OutputRotation</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>Girar el marco de escaneado 90° en sentido horario</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>Reflejar el marco de escaneado horizontalmente</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>Reflejar el marco de escaneado verticalmente</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Muestra de color</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>Posición del punto de medición</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>Seleccionar la unidad de medida</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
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
        <translation>píxel</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>Seleccionar la precisión de profundidad de bits mostrada</translation>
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
        <translation>Radio</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>Seleccionar el radio del muestreador</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>Seleccionar el modo de color</translation>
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
        <translation>Seleccionar el punto de medición</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Cambiar al zoom normal; los ajustes no se ven</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Cambiar al zoom 100%; los ajustes se ven</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Sin vista previa</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Seleccionar un preajuste</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>Conservar texto (periódico)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>Conservar texto (revista)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>Trama (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>Seleccionar el tipo y la lineatura de trama</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>Periódico (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>Revista (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>Impresión artística (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>Ajustar la lineatura en líneas por pulgada</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>Ajustar el nivel de suavidad</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>Valor de suavidad</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>Ajustar el umbral del filtro Conservar texto; los valores altos conservan más texto pero destraman menos</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>Ajustar el valor de saturación que afecta al filtro Conservar texto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>Definir el nombre del archivo</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Seleccionar un formato de archivo</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configurar las opciones del formato</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Definir la ruta de la carpeta</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Seleccione una carpeta para guardar sus escaneos</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>Editar la información IPTC</translation>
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
        <translation>Seleccionar un formato de salida</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>Seleccionar formato vertical</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>Seleccionar formato horizontal</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Seleccionar una resolución predefinida</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Definir la resolución</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Seleccionar la unidad de resolución</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Res.</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Definir la resolución de salida</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>Bloquear el tamaño de salida</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Resolución de escaneo</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>Resolución de escaneo de salida</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Abre un ejemplo en su navegador web</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Mostrar ejemplo en el navegador  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>Ajustar el marco de escaneo al formato de salida seleccionado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>Definir la anchura de entrada</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>Definir la altura de entrada</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>Definir el factor de zoom de anchura</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>Definir el factor de zoom de altura</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>Mantener píxeles cuadrados</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>Bloquear la anchura de salida</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>Bloquear la altura de salida</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>Definir la anchura de salida</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>Definir la altura de salida</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>Seleccionar la unidad de anchura</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo de dimensiones</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Restablecer los valores predeterminados (Mayús + clic = eliminar todos los marcos)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>Corregir todos los tonos</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>Corregir cuartos de tono (de 12,5 a 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>Corregir medios tonos (de 25 a 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>Corregir tres cuartos de tono (de 50 a 87,5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>Mueva el punto negro para definir la corrección global del color. Para correcciones finas, haga clic en uno de los colores del círculo exterior</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>Eje cian &lt;---&gt; rojo</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>Eje magenta &lt;---&gt; verde</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>Eje amarillo &lt;---&gt; azul</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>Restablecer la corrección de los tonos actuales (Alt + clic = restablecer todo)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Restablecer los valores predeterminados (Mayús + clic = eliminar todos los marcos)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>Mostrar/ocultar el histograma de salida</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Seleccionar el tipo de histograma</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>Histograma de salida</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>Modo de color: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Solo este canal</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>Ajuste la curva moviendo los puntos rellenos</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>Campo de entrada para el valor 0 %</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>Campo de entrada para el valor 12,5 %</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>Campo de entrada para el valor 25 %</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>Campo de entrada para el valor 37,5 %</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>Campo de entrada para el valor 50 %</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>Campo de entrada para el valor 62,5 %</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>Campo de entrada para el valor 75 %</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>Campo de entrada para el valor 87,5 %</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>Campo de entrada para el valor 100 %</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>Definir los medios tonos (brillo efectivo)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>Medios tonos: (N) normal o (L) logarítmico</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>Definir el contraste</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>Definir las luces (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>Definir las sombras (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Definir el brillo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Restablecer la corrección de los canales actuales (Alt + clic = restablecer todo)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>Alternar entre histograma de entrada y de salida</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Seleccionar el modo de color: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Solo este canal</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Seleccionar el tipo de histograma</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>Factor de zoom del histograma</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>El histograma de entrada representa actualmente una vista previa reducida de la imagen.
Este botón prepara y muestra el histograma de la imagen a tamaño completo.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>Definir sombras, medios tonos y luces</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>Visualización: (N) normal o (L) logarítmica</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>Valor de gris</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>Medios tonos: (N) normal o (L) logarítmico</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>Valor de medios tonos</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>Ajustar los valores mínimo y máximo de luces y sombras</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>Ajustar la compresión mínima y máxima del espacio de color</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>Compresión mínima del espacio de color</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compresión del espacio de color</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>Compresión máxima del espacio de color</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Activar/desactivar la eliminación de dominantes</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Eliminación de dominantes</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>Grado de eliminación de dominantes (activa el ajuste automático de la imagen)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>Grado de eliminación de dominantes en porcentaje (solo si se ha usado el ajuste automático de la imagen)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Restablecer la corrección de los canales actuales (Alt + clic = restablecer todo)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Cambiar al zoom normal; los ajustes no se ven</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>Zoom al 100 %, mostrar los ajustes en la vista previa</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Seleccionar el tipo de visualización</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Ajustar la sensibilidad de detección</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Tamaño de defecto</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Ajustar el tamaño de los artefactos que se reconocerán como defectos</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>Ajustar el tamaño de la marca de defectos para evaluar mejor la detección de defectos iQLR.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>Usar desplazamiento manual</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora alinea automáticamente los escaneos normal e infrarrojo. Si esta casilla está marcada, el desplazamiento de la alineación se ajusta manualmente con los controles deslizantes de abajo.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>Este control ajusta el desplazamiento horizontal de la alineación del escaneo infrarrojo: valores negativos a la izquierda, valores positivos a la derecha.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>Este control ajusta el desplazamiento vertical de la alineación del escaneo infrarrojo: valores negativos hacia arriba, valores positivos hacia abajo.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Ajustar el tamaño del borrador</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Ajustes de filtros</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>Mostrar/ocultar ajustes de filtros</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>Mostrar/ocultar ajustes avanzados</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>Ajustes de dimensiones de escaneo</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>Aplicar a la selección</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>Aplicar los ajustes de filtros a las imágenes seleccionadas del trabajo activo.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>Las imágenes seleccionadas para esta acción están marcadas con una etiqueta naranja a la izquierda.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todas</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>Aplicar los ajustes a todas las imágenes del trabajo actual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>No aplicar ningún ajuste y cerrar el cuadro de diálogo</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>Nombre del trabajo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Máx.</translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation>Definir el gris para el rojo</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>Definir el gris para el amarillo</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>Definir el gris para el verde</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>Definir el gris para el cian</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>Definir el gris para el azul</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>Definir el gris para el magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>Haga clic y mantenga pulsado para ver la vista previa RGB</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>Ajustar los factores de mezcla RGB</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Edición </translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Ayuda </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>Cambiar el modo de color RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>Valor de origen de este canal</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>Valor de destino de este canal</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>Eliminar este punto</translation>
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
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar las preferencias de Velmora. Las preferencias exportadas se pueden volver a cargar en el cuadro de diálogo de servicio.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>Definir las opciones de umbral del punto blanco</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>Umbral automático de luces</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Define, en tanto por mil, la proporción de los píxeles más claros de la imagen que se ignoran al determinar automáticamente el punto blanco. «Niveles» debe estar desactivado</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>Si está activado, los píxeles dentro del umbral en porcentaje alrededor del punto blanco se vuelven blancos</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>Definir las opciones de umbral del punto negro</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>Umbral automático de sombras</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Define, en tanto por mil, la proporción de los píxeles más oscuros de la imagen que se ignoran al determinar automáticamente el punto negro. «Niveles» debe estar desactivado</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>Si está activado, los píxeles dentro del umbral en porcentaje alrededor del punto negro se vuelven negros</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>Definir en porcentaje el desplazamiento del punto blanco</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>Desplazamiento de luces</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>Definir en porcentaje el desplazamiento del punto negro</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>Desplazamiento de sombras</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>Opciones de eliminación de dominantes</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Eliminación de dominantes</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>Definir el valor al que se ajusta la eliminación de dominantes al restablecerla en el cuadro de diálogo del histograma</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>Activar/desactivar la CCR automática como filtro de ajuste automático estándar. El cambio surte efecto tras reiniciar Velmora </translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>Definir el margen interior, en porcentaje del área de la imagen, que se resta de la imagen para calcular los efectos de filtro</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>Margen interior automático del marco</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>Activar/desactivar el margen interior automático del marco. Los cambios surten efecto de inmediato.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>Marcar la parte de la imagen usada para los ajustes automáticos según el margen interior actual del marco.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>Las imágenes oscuras se aclaran automáticamente (modificando la curva de medios tonos)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>Ajuste automático más claro</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>Las imágenes claras se oscurecen automáticamente (modificando la curva de medios tonos)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>Ajuste automático más oscuro</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>Activar/desactivar la optimización automática del contraste</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automático</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>Activar/desactivar el objetivo fijo de MidPip. Si está activado, el brillo se ajusta al valor; si está desactivado, se conserva el brillo original</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>Objetivo fijo de MidPip</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>Activar/desactivar la calibración IT8 automática. Para la calibración IT8 automática se necesita una carta IT8 de Quillmoor Labs. Si está desactivada, se puede realizar una calibración IT8 normal</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 automático</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>Activar/desactivar la posibilidad de introducir un nombre personalizado para el perfil ICC resultante de la calibración IT8</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>Nombre de perfil ICC personalizado</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>Si está activado, se creará en el escritorio una carpeta nueva para la calibración IT8 con numerosas imágenes intermedias y datos de medición para un análisis más detallado.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>Registrar resultados IT8 intermedios</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si está activado, se creará en el escritorio una carpeta nueva para la calibración IT8 con numerosas imágenes intermedias y datos de medición para un análisis más detallado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Detección automática de marcos en el escaneo por lotes</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>Aumentar el tamaño de los marcos de escaneo en este porcentaje, referido al lado más largo de la imagen</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>Detección de marcos: margen exterior</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al buscar marcos en el portapelículas para tiras, el tamaño de los fotogramas puede variar. Para obtener un mejor resultado se puede indicar el tamaño esperado de los fotogramas.&lt;/p&gt;&lt;p&gt;Los valores válidos van de 15,0 a 80,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>Detección de marcos: tamaño de fotograma de la tira</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al buscar marcos en el portapelículas para tiras, la separación entre fotogramas puede variar. Para obtener un mejor resultado se puede indicar la anchura esperada de la separación.&lt;/p&gt;&lt;p&gt;Los valores válidos van de 0,1 a 4,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>Detección de marcos: separación entre fotogramas</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>Aplicar el filtro de optimización automática de la imagen seleccionado a cada nuevo marco de escaneo.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>Optimización automática de la imagen por defecto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activar/desactivar la máscara de enfoque automática para cada marco de escaneo, si está disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>Activación automática de la máscara de enfoque</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar las preferencias de Velmora. Las preferencias exportadas se pueden volver a cargar en el cuadro de diálogo de servicio.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestión del color</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>Seleccione un método de gestión del color entre el escáner y el espacio de color interno</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>Entrada → Espacio de trabajo</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>La exposición automática ha desactivado la gestión del color</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>Seleccione un método de gestión del color entre el espacio de color interno y el monitor</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>Espacio de trabajo → Monitor</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>Espacio de trabajo → Salida</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>Seleccione un método de gestión del color entre el espacio de color interno y el archivo de salida</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>Seleccione un perfil de color del escáner</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Seleccione el espacio de color interno.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>Seleccione un perfil de gris</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>Seleccione un espacio de color de salida o un perfil de impresora</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Salida/Impresora</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>Seleccione un propósito de representación</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Propósito de representación</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>Perfiles ICC incrustados</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>Activar/desactivar la incrustación de un perfil ICC en la imagen</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>Perfil incrustado</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incrustar perfil ICC</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>Perfil ICC que se incrustará en la imagen</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Perfil que se incrustará</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar las preferencias de Velmora. Las preferencias exportadas se pueden volver a cargar en el cuadro de diálogo de servicio.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>Seleccione un modelo de color de visualización</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Modelo de color</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>Seleccione una unidad de medida</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>Seleccione un radio en píxeles para el densitómetro</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>Radio del densitómetro</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>Seleccione los ajustes que se cargarán por defecto</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Ajuste predeterminado</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>Seleccione un factor para el preescaneo de alta resolución</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>Preescaneo de alta resolución</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usar datos de alta resolución para calcular los histogramas de entrada y salida. Como esto requiere cálculos adicionales sobre una enorme cantidad de datos, puede ralentizar la aplicación; actívelo con precaución.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>Usar para histogramas</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>Definir el valor de gradación gamma</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gradación gamma</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>Definir el valor gamma esperado en los archivos RIR/Quorra</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>Gamma en 48 bits/RIR</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>Usar la curva tonal L*. El espacio de color interno se establecerá en ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>Gradación L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activa el flujo de trabajo RIR RAW: los últimos ajustes de filtro se guardan dentro del archivo de imagen sin modificar los datos de la imagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>Mostrar la imagen después del escaneo</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>seleccione una aplicación para abrir sus escaneos</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>restablecer los ajustes predeterminados</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>carpeta de almacenamiento seleccionada para los archivos temporales</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>Los archivos temporales se guardarán en</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>seleccione una carpeta para guardar los archivos temporales</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>Cantidad máxima de memoria utilizada para imágenes.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>Límite de RAM (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>Ajustar el límite de RAM automáticamente</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>Se mostrarán los cuadros de diálogo de las herramientas del preajuste elegido, independientemente de los ajustes de las herramientas.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>Preajuste de cuadros de diálogo de herramientas persistentes</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>Asigne un nombre al conjunto de herramientas actual.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>Introduzca aquí el nombre del nuevo preajuste</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>Guardar el conjunto de herramientas actual como nuevo preajuste.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>Actualizar o guardar el preajuste de herramientas actual.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>Eliminar el preajuste de herramientas actual</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>Dirección y puerto de AutoScan</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha aceptado la transferencia de datos para descargar actualizaciones gratuitas de Velmora.&lt;/p&gt;&lt;p&gt;Haga clic en el botón de restablecimiento para desactivar la transferencia de datos personales de actualización. Velmora le pedirá permiso para enviar los datos necesarios cuando haya una actualización disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>Restablecer los ajustes de transferencia de datos</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>Flujo de trabajo que se editará</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>Seleccione el tipo de material de origen de este flujo de trabajo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>Seleccione la tarea a la que se destina la imagen resultante de este flujo de trabajo</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>Filtros activos:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>Conjuntos de parámetros predefinidos:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>Activar/desactivar la corrección automática para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>Corrección automática</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>Seleccione un tipo de corrección automática para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>Activar/desactivar el histograma para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>Seleccione un preajuste de histograma para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>Activar/desactivar las curvas de gradación para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradación</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>Seleccione un preajuste de curvas de gradación para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>Activar/desactivar Tormalux para este flujo de trabajo</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>Seleccione un preajuste de Tormalux para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>Activar/desactivar la corrección global del color para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC global</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>Seleccione un preajuste de corrección global del color para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>Activar/desactivar la corrección selectiva del color para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC selectiva</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>Seleccione un preajuste de corrección selectiva del color para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>Activar/desactivar Plixara para este flujo de trabajo</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>Seleccione un preajuste PLIX para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>Activar/desactivar el destramado para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>Destramado</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>Seleccione un preajuste de destramado para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>Activar/desactivar la máscara de enfoque para este flujo de trabajo</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>Seleccione un preajuste de máscara de enfoque para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>Activar/desactivar Quelrin para este flujo de trabajo</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>Seleccione un preajuste QLR para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>Activar/desactivar Quelrin infrarrojo para este flujo de trabajo</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>Seleccione un preajuste iQLR para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>Activar/desactivar Deepstack para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Activar/desactivar Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>Seleccione un preajuste MZWR para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>Activar/desactivar Tonaquist para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>Seleccione un preajuste de Tonaquist para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>Seleccione un preajuste de dimensiones de escaneo</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>Ajustes de dimensiones&lt;br&gt;de escaneo</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>Seleccione un preajuste de dimensiones de escaneo para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>Activar/desactivar la pipeta neutra para este flujo de trabajo</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Pipeta neutra</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>Crear un nuevo flujo de trabajo personalizado</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>Duplicar un flujo de trabajo existente</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>Duplicar tarea</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>Modo de destino</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>Seleccione el modo de color del flujo de trabajo actual</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>Modos de color</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>Eliminar el flujo de trabajo actual</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta vista previa es de solo lectura. ¡Los cambios de parámetros no tendrán efecto!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>Copiar los ajustes de marco del marco de escaneo activo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>Definir el nombre de archivo base</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Seleccionar un formato de archivo</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configurar las opciones del formato</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Definir la ruta de la carpeta</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Seleccione una carpeta para guardar sus escaneos</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Seleccionar una resolución predefinida</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Definir la resolución</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Seleccionar la unidad de resolución</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Definir la resolución de salida</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Resolución de escaneo</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>Seleccione una restricción para el tamaño de salida</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>Definir el tamaño de salida</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>Seleccione la unidad del tamaño de salida</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>Medio de escaneo</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>Seleccione un medio para escanear</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>Modo positivo/negativo</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>Seleccione un modo de color</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>Formato de color de salida y profundidad de bits</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>Seleccione un formato de color y una profundidad de bits</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>Si está activado, las imágenes se escanean con Deepstack</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>Detección automática de marcos</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>Elija un algoritmo para la detección automática de marcos después del preescaneo</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>Preajuste de marco</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>Elija un preajuste de marco que se aplicará a los nuevos marcos</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>Elija un preajuste para los marcos recién creados</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>Entrar en el modo de archivado único</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>Preescaneo de alta resolución</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>Elija un factor de preescaneo</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>Conservar entradas en la base de datos</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>Número de días que se conserva en la base de datos la información sobre los marcos procesados. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Número de días que se conservan en la base de datos las entradas antiguas de archivos procesados.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>Contraseña del modo de archivado único</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>Introduzca la contraseña SCA para que solo el administrador SCA pueda entrar en el modo SCA o salir de él</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>Indique la contraseña necesaria para entrar en el modo de archivado único o salir de él</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>Vuelva a escribir la contraseña del modo de archivado único</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>Vuelva a escribir la contraseña SCA</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>Confirmar la contraseña anterior</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>Hay que introducir la contraseña anterior para que se acepte una contraseña nueva</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>Hay que introducir la contraseña anterior para poder definir una contraseña nueva</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>Volumen total de datos por pasada de archivado:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>Volumen total estimado de los archivos generados durante una pasada de archivado único</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>Indicación del tamaño total de los archivos que se generarán durante una pasada de archivado único</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espacio libre en disco:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>Espacio disponible en la ruta elegida de su disco duro.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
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
        <translation>durante </translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>para siempre</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>Lado más largo</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>Lado más corto</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar las preferencias de Velmora. Las preferencias exportadas se pueden volver a cargar en el cuadro de diálogo de servicio.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>Activar/desactivar los preescaneos en baja resolución</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>Preescaneo borrador</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>Activar/desactivar los escaneos en baja resolución</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>Escaneo borrador</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>Activar/desactivar Deepstack para la vista previa (si procede)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Vista previa Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>Activar/desactivar el preescaneo automático al 100% al abrir cuadros de diálogo de filtro que ofrecen zoom al 100%</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>Preescaneo automático 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>Activar/desactivar un preescaneo infrarrojo adicional automático en cada preescaneo al 100%</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>Siempre preescaneo IR 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>Realizar un escaneo de tres líneas con la resolución óptica</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>Activar/desactivar la corrección del color en el modo de escala de grises</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>Corrección del color en escala de grises</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>Definir la ganancia analógica de cada canal de color</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>Ganancia analógica</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>La exposición automática ha desactivado la ganancia analógica</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>Activar/desactivar un escaneo previo al preescaneo que influye en los valores de ganancia analógica.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>Preguntar si se carga el último trabajo guardado al iniciar la aplicación</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>Proponer el último trabajo al inicio</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>Proponer guardar el trabajo actual</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>Actualizar las miniaturas automáticamente al abrir por primera vez la vista general.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>Actualizar la vista general al mostrarla por primera vez</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Preescanear todas las imágenes en un solo lote después de añadirlas desde la vista general al gestor de trabajos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>Preescaneo automático desde la vista general</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>Usar la distancia de enfoque predefinida en lugar del autoenfoque para los marcos encontrados en un portapelículas</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>Enfoque predefinido para el portapelículas</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>Determinar el número de escaneos en el modo por lotes</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>Número de escaneos en el modo por lotes</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>Decide si el RoDiRU se incrusta dentro del TIFF cuando el tamaño de la imagen es suficiente.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>Incluir RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activar/desactivar la nitidez automática predeterminada para cada marco de escaneo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>Nitidez automática</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>Establece el desplazamiento máximo posible en píxeles entre los canales RGB e IR.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>Desplazamiento máximo para la alineación iQLR</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>Establece el desplazamiento máximo posible entre el escaneo normal y el de alta exposición.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Desplazamiento máximo para la alineación Deepstack</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Establece la velocidad de animación de los paneles acoplables. El control deslizante ajusta la duración de la animación entre 1 segundo (lenta) y 0 segundos (rápida, sin animación).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>Duración de la animación de los paneles acoplables</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Establece la velocidad de animación de los paneles acoplables. El control deslizante ajusta la duración de la animación entre 1 segundo (lenta) y 0 segundos (rápida, sin animación).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decide si las miniaturas del gestor de trabajos se muestran cuadradas o con su propia relación de aspecto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>Miniaturas cuadradas en el gestor de trabajos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activa una interfaz simplificada que oculta las herramientas no relevantes para los escaneos Ostrel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Modo Ostrel</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>Seleccione un archivo de sonido que se reproducirá al terminar un procesamiento por lotes.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>Sonido de proceso completado</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar las preferencias de Velmora. Las preferencias exportadas se pueden volver a cargar en el cuadro de diálogo de servicio.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>Establece la velocidad de la rueda del ratón (o del área táctil) para el desplazamiento horizontal en el área de miniaturas.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>Velocidad de desplazamiento de la rueda</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>Vigilar la carpeta ZRX activa en busca de archivos nuevos y eliminados.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>Vigilar carpetas (archivos nuevos y eliminados)</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>Si está activado, ZRX comprueba periódicamente si otros programas han modificado entretanto imágenes de la carpeta actual. En carpetas con más de 2000 imágenes, esto puede requerir cierto tiempo de cálculo.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>Vigilar carpetas (archivos modificados)</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Cambiar al zoom normal; los ajustes no se ven</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Cambiar al zoom 100%; los ajustes se ven</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>Elegir un preajuste PLIX</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX suave</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX medio</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX fuerte</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>Ajustar la potencia del efecto PLIX; la imagen puede parecer artificial si es demasiado alta</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>Valor de potencia en %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>Ajustar el umbral de detección de ruido. Los valores altos pueden hacer que los detalles de la imagen se detecten como ruido</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>Valor de umbral</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>Ajustar el umbral que excluye de PLIX los tonos más oscuros (con valores más altos)</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Límite oscuro</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Cambiar al zoom normal; los ajustes no se ven</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Cambiar al zoom 100%; los ajustes se ven</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Seleccionar el tipo de visualización</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>Elija el color con el que se marcarán los defectos detectados.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Tipo de defecto</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>Seleccionar el tipo de defectos que se procesarán</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>Defectos oscuros</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>Defectos claros</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Ajustar la sensibilidad de detección</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Tamaño de mosaico</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Ajustar el tamaño de los artefactos que se reconocerán como defectos</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>Marcado de defectos</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>Ajustar el tamaño del marcador</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>Ajustar la intensidad del marcador</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Ajustar el tamaño del borrador</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>Aceptar (no volver a avisar)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>No volver a mostrar advertencias.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>¡Atención! No se ha podido abrir el archivo de registro.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>La ruta del archivo es %1. Compruebe sus permisos en esa carpeta. ¡Es posible que la aplicación no funcione correctamente con estos problemas de permisos!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>Visor de base de datos</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>No se han podido guardar los cambios.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>Personalizado: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>Todos los escáneres</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Marcar errores</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>Modo de recorte</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>Mover recorte</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>Añadir sombra</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>Quitar sombra</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>Editar sombra</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>Dimensiones de la imagen</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>Dimensiones de escaneo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>Se ha producido un problema al iniciar el escáner.
Asegúrese de que los controladores están bien instalados.
Saliendo...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>Faltan carpetas importantes; Velmora no está bien instalado.
Vuelva a instalarlo. ¡Saliendo!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>Se ha producido un problema al iniciar el escáner.
Asegúrese de que los controladores están bien instalados.
No puede usar este escáner en este momento...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Ajustes de la imagen</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradación</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC global</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC selectiva</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>Herramienta de clonar</translation>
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
        <translation>Destramado</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>más claro</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>más claro +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>más fuerte</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>más fuerte +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>más fuerte ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>más débil</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>más apagado</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>más cálido</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>más frío</translation>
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
        <translation>más débil +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>más rojo</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>más rojo +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>más verde</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>más verde +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>más apagado +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>más cálido +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>más frío +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>más verde ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>azul +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>azul ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>cian +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>cian ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>azul cielo +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>más cálido ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Herramienta de clonar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se han podido guardar los ajustes.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>Los archivos se conservan tal como estaban antes.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>cargando...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>No se han podido leer sus preferencias y se han restablecido. El archivo de preferencias dañado se ha guardado como %1.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salir del modo de archivado único y volver al software Velmora habitual.&lt;/p&gt;&lt;p&gt;Se necesita la contraseña del modo de archivado único&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Corrige la saturación automáticamente con Kevalume</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>Definir la saturación del color</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Valor de saturación</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>Matriz de color</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 colores</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 colores</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>Seleccione la corrección de color para este color</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>Añadir una capa (4 capas máx.)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>Ir a la capa anterior</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>Seleccionar la capa n.º 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>Seleccionar la capa n.º 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>Seleccionar la capa n.º 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>Seleccionar la capa n.º 4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>Ir a la capa siguiente</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>Eliminar la capa (1 capa mín.)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>Restablecer la corrección del color actual (Alt + clic = restablecer todo)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>Ajustar el valor de saturación</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> Saturación: comportamiento (A) adaptativo o (C) clásico</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>Arrastrar para añadir un color</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>Arrastrar para ajustar</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>Arrastrar para quitar un color</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>Muestra el color seleccionado</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>Desplace la vista; haga clic con el botón derecho en la vista para cambiar el tamaño de los iconos o mostrar el texto.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>Nivel de radio</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>Ajustar el tamaño del radio TORM</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>Ajustar la intensidad TORM</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Anchura de sombras</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>Ajustar la anchura de las sombras</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>Ajustar la saturación de los tonos oscuros</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>Seleccione el origen de la imagen</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>Seleccione el fabricante de la película</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>Seleccione el tipo de película</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>Seleccione la sensibilidad de la película</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Activar/desactivar la eliminación de dominantes</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>Expansión automática de la máscara naranja</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>Definir el nivel de exposición</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>Definir la tolerancia de detección de la máscara naranja</translation>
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
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>Editar todas las curvas</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>Editar la curva roja</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>Editar la curva verde</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>Editar la curva azul</translation>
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
        <translation>Seleccionar la luminosidad</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>Editar curvas</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>Suavizar curvas</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>Guardar curvas del negativo</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>Guardar curvas</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Expansión</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Seleccionar el modo de color: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>Nivel de sombras</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>Nivel de luces</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar ajustes; mantenga pulsada &lt;ALT&gt; para eliminar ajustes</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/cerrar el cuadro de diálogo avanzado</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Cambiar al zoom normal, los ajustes se muestran de forma aproximada</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Cambiar al zoom al 100 %, los ajustes se muestran en detalle</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Seleccionar un preajuste</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>Ajustar la intensidad del enfoque</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>Ajustar el tamaño del radio del efecto</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>Ajustar el umbral de contraste mínimo para aplicar el enfoque</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Sobreenfoque</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>Ajustar la intensidad del sobreenfoque</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Enfoque claro</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>Ajustar la intensidad del enfoque de halos claros</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Enfoque oscuro</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>Ajustar la intensidad del enfoque de halos oscuros</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>Valor de enfoque oscuro</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Límite oscuro</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>Ajustar el umbral para excluir del enfoque los tonos más oscuros (con valores más altos)</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>Ajustar el tamaño del radio del efecto </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Sombras suaves</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>Activar/desactivar el suavizado de las sombras</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Mostrar curvas</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>Mostrar/ocultar la curva de gradación</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Mostrar CMY</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>Cambiar la visualización de curvas (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>Guardar esta información</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>Cerrar esta ventana de información</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>Guardar la imagen de la curva de arriba</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>Pasada de archivado actual</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>Pasadas terminadas</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>Parámetros de archivado</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Cambiar la altura de las filas para miniaturas más grandes</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>Eliminar los resultados de la última pasada de archivado.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salir del modo de archivado único y volver al software Velmora habitual.&lt;/p&gt;&lt;p&gt;Se necesita la contraseña del modo de archivado único&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Activar/desactivar Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Elegir origen</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Seleccionar el tipo de original que se escaneará</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Elegir tarea</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>Elegir el fin para el que se escanea el original</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>Buscar/eliminar marcos de escaneo – Cargar/guardar ajustes de marco</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Volver al paso anterior</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Iniciar Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>Cambiar al modo de vista general</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>Cambiar al modo de vista general/vista previa</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>Cambiar al modo de vista previa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>Valorar imagen</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>Valorar las imágenes seleccionadas; haga clic en la primera estrella para quitar la valoración</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>Etiquetar imagen</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>Marcar o desmarcar con color las imágenes seleccionadas.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>Ajustar el tamaño de las miniaturas.</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>A la carpeta superior</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>A la última carpeta visitada</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>Cambiar a la vista de miniaturas.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>Cambiar a la vista de lista.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>Abrir/cerrar la navegación</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>Ordenar imágenes y carpetas</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>Subir una carpeta</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>Número de archivos: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>Mostrar solo las imágenes y carpetas que coinciden con el filtro. Pulse ESC para borrar el filtro.</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>Conecte su cuenta de Dropbox para compartir sus imágenes directamente desde Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Registrarse en Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>Tamaño de imagen:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Publicar en su carpeta de Dropbox.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Conecte su cuenta de Flickr para compartir sus imágenes directamente desde Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Registrarse en Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>Solo usted</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>Su familia</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>Sus amigos</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>Subir la imagen actual a su cuenta de Flickr</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Nombre del álbum</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>Cancelar la detección de marcos</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>Para corregir dominantes de color en su perfil ICC de calibración, puede imprimir una carta neutra y ajustar el perfil manualmente.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>El tamaño de paso determina la diferencia entre un parche de color y el siguiente en la carta de prueba de neutralidad. Un valor mayor produce pasos de color más grandes; uno menor, pasos más finos.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>Ajustes de papel e impresión</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>Imprimir cartas neutras*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>Seleccionar paso:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Seleccionar carta:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>Ajustar:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* Asegúrese de desactivar todas las funciones de gestión del color en el controlador de la impresora antes de imprimir la carta neutra.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>Busque en cada una de sus cartas el parche con el gris más neutro. Introduzca el número del parche en la matriz de abajo.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>Altas luces:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>Medios tonos:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>Sombras:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Desactive la gestión del color en el controlador de impresora!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>Imprimir cartas de prueba</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>Al imprimir las cartas de prueba se guarda y aplica el estado actual según la matriz editada.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>Imprimir imagen de prueba</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>Al imprimir la imagen de prueba se usan los ajustes actuales de la matriz, pero no se guardan. Guárdelos manualmente.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>Volver un paso atrás.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>Terminar la edición.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Nombres de perfil</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Solo perfiles de Velmora</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>Filtrar la lista de perfiles de salida por «creado por Velmora» o mostrar todos.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;Editor de perfiles&lt;/b&gt; - Paso 1 de 2 - Impresión de la carta neutra</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>Imprimir imagen de prueba</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para evaluar los ajustes actuales, puede imprimir ahora una imagen de prueba.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen seleccionada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>Modo de máscara</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>Seleccione una máscara que corregir</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>Actualizar miniaturas</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>Actualizar todas las miniaturas escaneando el portapelículas insertado.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>Detener el escaneo general en curso</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>Añadir selección</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>Añadir las imágenes seleccionadas al gestor de trabajos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>Ajustes adicionales de desplazamiento, índice y rango para el escaneo por lotes</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>Ajustar desplazamiento</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>Mover el portapelículas a la izquierda/derecha</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Cerrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>Cerrar el cuadro de diálogo sin preescaneo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>Cerrar y preescanear</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>Ajustar al zoom</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Girar para ajustar</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>Ajustar todo</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>Quitar el pie de foto</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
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
        <translation>Celda</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>Hacer cuadrado</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>Escaneando imágenes</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Impresión Paginor</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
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
        <translation>Pulse para mostrar el panel de navegación de carpetas locales.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>Mostrar el panel de opciones de impresión.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>Mostrar el panel de calibración de imagen &amp; diseño con los ajustes de transformación.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>Gestión del color</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>Perfil de impresora:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>Seleccione un perfil ICC</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>Propósito de representación:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>Seleccione un propósito de representación</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Desactive la gestión del color en el controlador de la impresora.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>Seleccione una impresora</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>Resolución  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>Haga clic para configurar el formato del papel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>Haga clic para empezar a imprimir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>Añadir texto al área de imagen</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>Alinear el texto a la izquierda</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>Borrar transformación</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90° derecha</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>Girar el marco de imagen 90 grados en sentido horario</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90° izquierda</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>Girar el marco de imagen 90 grados en sentido antihorario</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear V</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>Voltear el marco de imagen en vertical</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear H</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>Voltear el marco de imagen en horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>Centrar el marco de imagen en la vista previa</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>Escalar el marco de imagen para ajustarlo a la página</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>Vídeo de ayuda</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>Acercar la vista un 10 %</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>Alejar la vista un 10 %</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>Centrar el texto</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>Alinear el texto a la derecha</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>Justificar el texto</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Recortar la imagen</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Añadir titular</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>Añadir copyright</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>Fuente más grande</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>Fuente más pequeña</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>Esto es una regla.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;Esta es la vista previa de impresión. Acerque y aleje con el &lt;b&gt;botón central del ratón&lt;/b&gt; manteniendo pulsada la tecla &lt;b&gt;Alt&lt;/b&gt;. Para arrastrar, mantenga pulsada la tecla &lt;b&gt;Ctrl&lt;/b&gt; (&lt;b&gt;Cmd&lt;/b&gt; en Mac OS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>Este es el porcentaje de zoom. Puede elegir un porcentaje predefinido de la lista o introducir un valor manualmente.</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>Ajustes de impresora</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>Ajustes de las reglas</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>Unidades de las reglas</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>Seleccione la unidad de medida de las reglas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>Activar/desactivar la cuadrícula</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Seleccione el color de la cuadrícula</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Línea cada</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>Definir el espaciado entre las líneas de la cuadrícula</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>Seleccione la unidad de medida de la cuadrícula</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisiones</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>Definir el número de subdivisiones de la cuadrícula</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>Familia de fuentes</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayar</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>Seleccione la unidad de medida</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>Definir la posición del marco de imagen en el eje X</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>Definir la posición del marco de imagen en el eje Y</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>Definir la anchura del marco de imagen</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>Definir la altura del marco de imagen</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>Definir el factor de zoom del marco de imagen en porcentaje (100 para el tamaño original)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>Definir el ángulo de rotación del marco de imagen (0 para ninguna rotación)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escaneo</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>Resolución original de la imagen</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>Factor de escala de la imagen</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>Resolución de la imagen para imprimir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>Definir el factor de zoom del marco de imagen (100 para el tamaño original)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>Escala no cubierta por la resolución de escaneo.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>Entrada </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Salida </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar a la anchura</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajustar a la altura</translation>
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
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>Tintas:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Ajustes:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;Perfilado de impresora&lt;/b&gt; - Paso 1 de 4 - Configuración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Este asistente le guiará en la creación de un perfil ICC de impresora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;Indique la siguiente información&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;Perfilado de impresora&lt;/b&gt; - Paso 2 de 4 - Imprimir la carta</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>Elija exactamente los ajustes de papel y calidad de la impresión final. Desactive todas las funciones de gestión del color del controlador de impresora mientras imprime la carta.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>Imprimir carta de perfilado</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;Perfilado de impresora&lt;/b&gt; - Paso 3 de 4 - Escanear la carta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deje que la carta impresa se seque por completo antes de escanearla. Algunos papeles necesitan hasta 24 horas para secarse del todo. Puede cerrar el asistente ahora y continuar el perfilado más tarde.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>Escanear carta de perfilado</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;Perfilado de impresora&lt;/b&gt; - Paso 4 de 4 - Crear perfil ICC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El asistente crea ahora el perfil ICC, que permite a su impresora producir imágenes con colores fieles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>Escanear todos los marcos</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inactivo. Haga clic aquí para activarlo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Iniciar Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Volver al paso anterior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>Cancelar preescaneo</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Preescaneo</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>Iniciar preescaneo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>Abrir los archivos seleccionados desde ZRX. En el modo Routewise, abrir el explorador de archivos.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>Seleccionar resolución</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>Seleccionar nombre y ruta del archivo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escaneo</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar escaneo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>Ajuste automático estándar</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>CCR automática</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>Ajuste automático con eliminación de dominantes</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>Restabl. auto</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>Restablecer el ajuste automático</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>Mostrar el cuadro de diálogo Histograma</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradación</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>Mostrar el cuadro de diálogo Gradación</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>CC global</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>Mostrar el cuadro de diálogo Corrección global del color</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>CC selectiva</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>Mostrar el cuadro de diálogo Corrección selectiva del color</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>Ajuste automático paisaje</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Mostrar el cuadro de diálogo Tormalux</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>Mostrar el cuadro de diálogo Máscara de enfoque</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>Eliminar el activo</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>Eliminar el marco actual</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>Definir el punto blanco manualmente</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>Punto neutro</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>Definir el punto neutro manualmente</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>Punto negro</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>Definir el punto negro manualmente</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> Acercar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>Girar la vista previa en sentido antihorario</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>Voltear la vista previa horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>Voltear la vista previa verticalmente</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>Volver a la imagen completa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>Ajuste automático retrato</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>Ajuste automático nieve</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>Mostrar el cuadro de diálogo PLIX</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>Mostrar el cuadro de diálogo iQLR</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>Mostrar el cuadro de diálogo QLR</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Mostrar el cuadro de diálogo Mezwara</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Mostrar el cuadro de diálogo Tonaquist</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>Destramar</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>Mostrar el cuadro de diálogo Destramado</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>Girar la vista previa en sentido horario</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>Mostrar la información de la imagen</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Activar/desactivar Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>Seleccionar el formato de color de salida y la profundidad de bits</translation>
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
        <translation>Seleccionar el tipo de material que se escaneará</translation>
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
        <translation>Seleccionar el tipo de original que se escaneará</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>Transparencia ancha</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>Escaneo por lotes</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>Editar opciones de Auto, CMS, etc.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>Ajuste automático atardecer</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>Ajuste automático oro</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante L</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>Ajuste automático dominante en luces</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante LS</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>Ajuste automático dominante en luces y sombras</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>Ajuste automático noche</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Piel</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>Ajuste automático piel</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante S</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>Ajuste automático dominante en sombras</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>Ajuste automático técnica</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>Calibración estándar</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>Iniciar la calibración IT8 con la carta estándar</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>Calibración avanzada</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>Iniciar la calibración IT8 con la carta avanzada de una página</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>Calibración avanzada de 3 diapositivas</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>Iniciar la calibración IT8 con la carta avanzada de 3 diapositivas</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>Cal. impr.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Iniciar calibración de impresora</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>Activar/desactivar la prueba en pantalla (SoftProof)</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>Mostrar máscaras</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>Mostrar/ocultar las máscaras en la vista previa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>Eliminar todos los marcos</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>Mostrar la ayuda general</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Sitio web de Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Visitar el sitio web de Velmora</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>Portadiapositivas 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>Detectar marcos para el portadiapositivas de 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>Portapelículas para tiras 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>Detectar marcos para el portapelículas de tiras de 35 mm</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>Portadiapositivas 4 x 5 pulgadas</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>Detectar marcos para el portadiapositivas de 4 x 5 pulgadas</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>Todos los marcos</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>Detectar todos los marcos</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>Copiar ajustes en todos los marcos</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>Copiar los ajustes de marco en todos los marcos de escaneo</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>Diapositiva 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>Detectar marcos para diapositiva de 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>Tira de película 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>Detectar marcos para tira de película de 35 mm</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>Diapositiva 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>Detectar marcos para diapositiva de 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>Diapositiva 6 x 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>Detectar marcos para diapositiva de 6 x 6 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>Diapositiva 6 x 7 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>Detectar marcos para diapositiva de 6 x 7 cm</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>Portadiapositivas 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>Detectar marcos para el portadiapositivas de 6 cm</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF desactivado</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>El autoenfoque está desactivado</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>Elegir punto AF</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>Definir un punto de autoenfoque personalizado</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>Punto AF automático</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>Buscar el punto de autoenfoque automáticamente</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>Enfoque manual</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>Abrir el cuadro de diálogo de enfoque manual</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF activado</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>El autoenfoque está activado</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fijar enfoque</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>Enfoque fijo: cada clic pasa por todos los modos disponibles.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>Guardar ajustes de imagen</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>Guardar conjunto de marcos</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>Guardar un conjunto de marcos</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>Restablecer marco</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>Restablecer todos los ajustes del marco de escaneo actual</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>Editar metadatos IPTC</translation>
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
        <translation>Gestor de trabajos</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>Expulsar la película</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>Crear una vista previa en miniatura de todas las imágenes del portapelículas insertado. A partir de ella, seleccione imágenes y añádalas al gestor de trabajos para escanearlas.</translation>
    </message>
    <message>
        <source>about</source>
        <translation>acerca de</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>Cargar la película o diapositiva siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>Cargar la película o diapositiva anterior</translation>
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
        <translation>Transp. diapositiva 35 mm</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>Transp. película 35 mm</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>Calibrar lámpara</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>Calibrar el escáner</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>Transp. 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>Abre el cuadro de diálogo de actualización</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>Maximizar el marco activo</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>Amplía el marco de escaneo a todo el área de vista previa</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>Guardar el trabajo actual</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>Guardar el trabajo actual como</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Nuevo trabajo</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>Multitrabajo ...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>Abre el cuadro de diálogo Multitrabajo</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>Todas las ventanas visibles</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>Hacer visibles todas las ventanas</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>Expandir ventanas flotantes</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>Expandir todas las ventanas</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>Todas las ventanas al panel</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>Acoplar todas las ventanas al panel</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>Contraer ventanas flotantes</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Contraer todas las ventanas del panel de Velmora</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>Contraer ventanas del panel</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>Expandir ventanas del panel</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>Compartir en servicios web</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>Invertir orientación</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>Invierte la orientación horizontal/vertical del marco de escaneo actual</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>Optimización automática de la imagen: documento</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Activa o desactiva el modo ZRX. Un doble clic en el área de vista previa también cambia al modo ZRX.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Fuera del modo ZRX, la tecla &lt;ALT&gt; + clic izquierdo actualiza la vista previa y la tecla &lt;SHIFT&gt; + clic izquierdo abre el explorador de archivos del sistema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Ajuste automático Ostrel</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>Seleccionar el marco siguiente</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>Selecciona el marco de escaneo siguiente de la lista de marcos</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>Seleccionar el marco anterior</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>Selecciona el marco de escaneo anterior de la lista de marcos</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Abrir la aplicación Kelvara</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>Exportar como preajuste de carpeta de inspección</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>Exportar ajustes de marco a Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Soporte de Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Visitar la página de soporte de Velmora</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>Elimina todos los conjuntos de marcos y crea un conjunto de marcos predeterminado nuevo</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>Crear un conjunto de marcos nuevo</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>Guardar el conjunto de marcos actual como</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Solicitar soporte en línea</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>Mostrar el cuadro de diálogo de la herramienta de clonar</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>Crear un trabajo nuevo</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Crear trabajo nuevo</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>Guardar el trabajo actual como</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Guardar trabajo</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Guardar trabajo</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>Luces apagadas</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>Buscar frameworks obsoletos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Abrir la ventana que muestra los frameworks obsoletos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>Índice inicial:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>Índice activo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>Quitar los números al final de los nombres de archivo</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>Si se activa, se quitan los números ya existentes al final de los nombres de archivo.
Esto es útil para usar la opción de nombres con índice automático del cuadro de diálogo «Guardar como» en el procesamiento por lotes.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>Procesar las entradas seleccionadas en el gestor de trabajos</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>Descripción&lt;br&gt;de la cuenta:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir el vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir la ayuda en PDF</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>Subiendo</translation>
    </message>
</context>
</TS>
