<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>Установленные программы:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>Выбрать другую</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>Нажмите, чтобы открыть обозреватель файлов и выбрать программу, которой нет в списке установленных программ.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>Выбранная программа</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Программа просмотра по умолчанию&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>Отменить выбор программы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>Подтвердить выбранную программу и закрыть диалоговое окно.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>Выберите программу:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Перейти к обычному масштабу, коррекции показываются приблизительно</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Перейти к масштабу 100 %, коррекции показываются детально</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Штамп клонирования</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Удерживайте клавишу Alt и щёлкните в изображении, чтобы выбрать источник клонирования.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Жёсткость</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>Протокол клонирования</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>О программе Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>Номер сборки</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>Ревизия версии</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>Номер сборки: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>Текущий уникальный номер сборки</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>Имя сканера</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Лицензии сторонних разработчиков</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. Все права защищены. Velmora и Kelvara являются товарными знаками %1.&lt;/p&gt;&lt;p&gt;Защищено следующими патентами %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Телефон головного офиса:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Факс головного офиса:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Факс филиала:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Веб-сайт:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;Это программное обеспечение частично основано на работе Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;Плагин графического редактора в этом программном обеспечении создан с помощью Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr и Dropbox&lt;/b&gt;&lt;br&gt;Этот продукт использует API Flickr, но не одобрен и не сертифицирован Flickr. Этот продукт использует API Dropbox, но не одобрен и не сертифицирован Dropbox.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation>   ОК   </translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation>Аналоговое усиление</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Поиск кадров...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>Применение пользовательских настроек «Поиск кадров: расширение» привело к непригодной рамке сканирования. Поэтому значение расширения было скорректировано.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>Создание кадров...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>Ожидание данных высокого
разрешения...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>Подготовка окна анализа...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>Строки этой таблицы невозможно различить.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>Строки %1 больше нет в таблице.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>Здесь нельзя добавлять строки.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>Здесь нельзя удалять строки.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Калибровочная мишень</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Расширенная калибровочная мишень</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>Калибровка успешно завершена!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>Профилирование с помощью %1 выполнено успешно, среднее значение deltaE составляет %2. В расчёте использовано полей: %3.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Сейчас Velmora создаст индивидуальный цветовой профиль вашего сканера для более точной цветопередачи.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>Наслаждайтесь точными цветами!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>Рекомендуем повторять калибровку регулярно, особенно после перепадов температуры. Подробнее о том, что такое среднее значение deltaE, можно узнать </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>здесь!</translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation>Пиксель</translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation>Удалить маски</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>Выберите маски для удаления:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>Выбор цветовых режимов</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>Выберите цветовые режимы для текущей задачи:</translation>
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
        <translation>Серый 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>Серый 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>Серый 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>Серый 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>Ч/Б 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>Выбор режима назначения</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>Выберите режим назначения для текущей задачи:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Удалить профили Tonaquist</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>установленная версия Velmora и идентификатор её сборки</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>язык интерфейса</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>название операционной системы</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>идентификатор продукта подключённого сканера</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Обновления Velmora</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Мы хотим предоставлять вам бесплатные обновления, которые повышают производительность и стабильность Velmora, могут исправлять ошибки и недочёты и даже добавлять новые бесплатные функции. Мы хотим, чтобы вы пользовались нашим продуктом с максимальной отдачей.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>Мы ценим вашу конфиденциальность. В соответствии с законодательством о защите данных мы просим вашего согласия на отправку данных, необходимых для получения бесплатных обновлений.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>Соединение зашифровано, данные не передаются третьим лицам. Передаваемые данные:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>Я согласен на передачу данных для загрузки бесплатных обновлений Velmora в будущем.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>Я согласен на передачу данных для загрузки бесплатного обновления Velmora в этот раз.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(Если позже вы передумаете, параметры передачи данных можно сбросить в настройках Velmora на вкладке «Общие».)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>Открепить окно</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>Закрепить окно</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Отключить инструмент и закрыть окно</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>Отключить инструмент</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>Включить инструмент</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>Входной профиль: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>Показать загруженное изображение в папке Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Учётная запись Dropbox:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Поделиться в Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Не удалось поделиться в Dropbox</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Не удалось подключиться к Dropbox.
Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>Разрешите Velmora доступ к вашей учётной записи Dropbox, нажав «Allow» на только что открывшейся веб-странице.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Введите здесь код авторизации, полученный от Dropbox.</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>Обычная программа</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Приоритет диафрагмы</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Приоритет выдержки</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>Творческая программа</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>Спортивная программа</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Режим «Портрет»</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Режим «Пейзаж»</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Усреднённый</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>Центровзвешенный</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Точечный</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>Многоточечный</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Матричный</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Частичный</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Люминесцентная лампа</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Лампа накаливания</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Ясная погода</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Облачность</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>Люминесцентная, дневной свет</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>Люминесцентная, дневной белый</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>Люминесцентная, холодный белый</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>Люминесцентная, белый</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Стандартный источник A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Стандартный источник B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Стандартный источник C</translation>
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
        <translation>Студийная лампа накаливания ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Другой источник света</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>Вспышка не сработала.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>Вспышка сработала.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>Отражённый свет вспышки не обнаружен.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>Отражённый свет вспышки обнаружен.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>Вспышка сработала, принудительный режим</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>Вспышка сработала, принудительный режим, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>Вспышка сработала, принудительный режим, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>Вспышка не сработала, принудительный режим</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>Вспышка не сработала, автоматический режим</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>Вспышка сработала, автоматический режим</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>Вспышка сработала, автоматический режим, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>Вспышка сработала, автоматический режим, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Нет функции вспышки</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>Вспышка сработала, подавление эффекта красных глаз</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>Вспышка сработала, подавление эффекта красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>Вспышка сработала, подавление эффекта красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>Вспышка сработала, принудительный режим, подавление эффекта красных глаз</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>Вспышка сработала, принудительный режим, подавление эффекта красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>Вспышка сработала, принудительный режим, подавление эффекта красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>Вспышка сработала, автоматический режим, подавление эффекта красных глаз</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>Вспышка сработала, автоматический режим, отражённый свет не обнаружен, подавление эффекта красных глаз</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>Вспышка сработала, автоматический режим, отражённый свет обнаружен, подавление эффекта красных глаз</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Автобрекетинг</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Автоматический баланс белого</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Ручной баланс белого</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Ночная съёмка</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макро</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Крупный план</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Дальний план</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> дюйм.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> м</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> см</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> ym</source>
        <translation> ym</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>nicht benennbar</comment>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>Бит на отсчёт</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> бит</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>Имя документа</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>Отсчётов на пиксель</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> отсчётов</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторское право</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>Диафрагменное число</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Программа экспозиции</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Светочувствительность ISO</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>Сведения о плёнке</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>Дата и время съёмки</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>Дата и время оцифровки</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Экспокоррекция</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>Макс. диафрагма</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>Расстояние до объекта</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> м</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Режим замера</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Источник света</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>Разрешение в фокальной плоскости</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Комментарий пользователя</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>Мощность вспышки</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>Коэффициент цифрового зума</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>Эквивалентное фокусное расстояние (35 мм)</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>Тип сцены</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>Управление усилением</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Диапазон расстояния до объекта</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>Уникальный ID изображения</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Имя изображения</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Заголовок изображения</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Путь к изображению</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Пользователь Facebook</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Пользователь Flickr</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Пользователь Picasa</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>Цветовая температура</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>Входное изображение</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>Используемый держатель</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>Позиции держателя</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>Запускать поиск кадров после изменения значения</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>Выполнять поиск кадров сразу после изменения настроек алгоритма</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> гамма </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> прямоугольных фильтров</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Вертикальная линия</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>Диагональная линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Копировать выбранный объект измерения&lt;/p&gt;&lt;p&gt;CTRL+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Удалить выбранный объект измерения&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Начать добавление объекта измерения в зависимости от активной вкладки&lt;/p&gt;&lt;p&gt;CTRL+ПЛЮС&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Отменить текущий поиск кадров</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>Параметры поиска опорных точек</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>Искать опорные точки держателя плёнки?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>Показывать область поиска опорных точек, пороговое изображение и найденные опорные точки</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>Непрозрачность области поиска опорных точек, порогового изображения и опорных точек</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>Допуск ожидаемого расстояния между каждыми двумя найденными опорными точками</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>Гамма-фильтрация всего изображения</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>Показывать размытое изображение</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>Применяемое значение гаммы</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>Непрозрачность показываемого фонового изображения</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>Число прямоугольных фильтров для размытия</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>Непрозрачность показываемого размытого изображения</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>Параметры поиска ориентации</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Показывать области поиска и промежуточные результаты поиска ориентации изображения.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Непрозрачность показываемых областей поиска ориентации и промежуточных значений&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>Показывать найденные короткие края полосок плёнки</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>Непрозрачность показываемых коротких краёв найденных полосок плёнки</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>Непрозрачность показываемых коротких краёв найденных полосок плёнки</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>Показывать вертикальные области поиска и пороговое изображение</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>Непрозрачность вертикальных областей поиска и порогового изображения</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>Показывать горизонтальные области поиска и пороговое изображение</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>Непрозрачность горизонтальных областей поиска и порогового изображения</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>Показывать пороговое изображение</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>Непрозрачность показываемого порогового изображения</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>Левая позиция выбранной линии</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>Правая позиция линии</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>Левая позиция</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>Правая позиция</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>Верхняя позиция</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>Нижняя позиция</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>Начальная позиция слева</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>Начальная позиция сверху</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>Конечная позиция слева</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>Конечная позиция сверху</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>Левая позиция</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>Сохранить все объекты измерения в XML-файл.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>Загрузить объект измерения из сохранённого XML-файла.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>Запустить поиск кадров с заданными настройками.</translation>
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
        <translation>Обработать</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>База данных вставленных изображений</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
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
        <translation>Удаление растра</translation>
    </message>
</context>
<context>
    <name>CqvFilterGamma</name>
    <message>
        <source>Gamma</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Гамма</translation>
    </message>
</context>
<context>
    <name>CqvFilterGradation</name>
    <message>
        <source>Gradation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Градация</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR, часть 1</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR, часть 2</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR, часть 3</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR, часть 4</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>Цветовой режим пока неизвестен</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>цветовой режим</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>Настройки CMS</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>Цветовой режим изображения</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>Входной профиль</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>Нет встроенного профиля</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>Встроенный профиль</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>Предпочитать встроенный профиль.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>Выходной профиль</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>Нет профиля</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>Входные профили</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>Двунаправленные профили</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>Выходные профили</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>Настройки камеры</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Подготовка точного предпросмотра.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>Чтобы использовать инструмент клонирования,
необходимо включить режим HQ.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Автосканирование 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>Света</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>раздельно</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>прозрачный</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>аддитивный</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>Изображение в полном размере загружается и обрабатывается для расчёта гистограммы. Подождите.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>Сейчас входная гистограмма отображает уменьшенный предпросмотр изображения.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Нажмите эту кнопку, чтобы подготовить и показать гистограмму изображения в полном размере.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>Оттенки серого:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>Красный: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>Зелёный: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>Синий: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Автосканирование 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Используйте ластик, чтобы исключить определённые области из коррекции. Удерживайте клавишу Alt, чтобы инвертировать действие инструмента.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>Фотонабор (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>Фотокачество 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>Фотокачество 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>Черновик (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Веб (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>см</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation>мм</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation>пика</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>пункт</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>пиксель</translation>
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
        <translation>Без поиска кадров</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>Без настроек кадра</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Автоматический поиск кадров при пакетном сканировании</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>Область сканирования настраивается автоматически при первом предпросмотре изображения или во время пакетного сканирования, если предпросмотр не выполнялся.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>В режиме негатива аналоговое усиление отключено.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>Задайте аналоговое усиление для каждого цветового канала.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;нет&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Специальные</translation>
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
        <translation>Пиксель</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>неактивно</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>Профиль ICC, встроенный в выбранное изображение, сохранён в буфере как</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>Ранее выбранный входной профиль игнорируется из-за Tonaquist</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>Выбор входного профиля отключён. Сначала выберите модуль управления цветом для преобразования «Вход -&gt; Рабочее пространство».</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Перцепционный</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Отн. колориметрический</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Абс. колориметрический</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>Авто CCR</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Вечер</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Оттенок HS</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Оттенок H</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Оттенок S</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Кожа</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>Экспорт</translation>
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
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>Режим назначения встроенных задач нельзя изменить.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Аудиофайлы</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>Выбран недопустимый файл</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora не может воспроизвести выбранный аудиофайл.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Выберите внутреннее цветовое пространство.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>Включённый входной профиль мешает автоэкспозиции.&lt;br&gt;Поэтому параметр автоэкспозиции отключён.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>Внутреннее цветовое пространство установлено на ECI RGB v2.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>Внутреннее цветовое пространство установлено на Adobe RGB.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>Автоэкспозиция помешает управлению цветом, поэтому входные профили отключены.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>Включение может замедлить работу программы!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>Потребуются дополнительные вычисления над огромным объёмом данных! Это может замедлить работу программы, включайте осторожно.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>Для всех рамок сканирования выбранная предустановка инструментов изменит положения и состояния всех окон, входящих в предустановку. Включённые инструменты, не входящие в предустановку, будут сброшены и закрыты. Продолжить?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>Применить предустановку инструментов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>Предустановка с таким именем уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>Не удалось сохранить предустановку инструментов.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>Не удалось удалить предустановку инструментов.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>Сброс выполнен!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora будет запрашивать ваше разрешение перед отправкой персональных данных для обновления.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Имя задачи:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>Задача </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> уже существует! Сначала удалите её.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>Клонировать текущую задачу</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>Вы действительно хотите удалить пользовательскую задачу </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>Встроенные задачи нельзя удалить.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>Слишком высокое разрешение сканирования!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>Текущие настройки превысят максимальное оптическое разрешение сканера.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>Мало места на диске</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>При текущих настройках до заполнения диска возможно ещё архивных проходов: %1.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>Выбранная настройка кадра %1 несовместима с выбранным носителем сканирования и не может быть использована!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>Выбранная настройка кадра %1 несовместима с выбранным выходным цветовым форматом и не может быть использована!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Пароль изменён</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>Пароль был изменён!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>Пароль не задан!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Не удалось запустить режим единого архива!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;По умолчанию&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Автосканирование 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>Точный предпросмотр включён.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>Точный предпросмотр всей области включён.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>Точный предпросмотр выключен.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>Подготовка точного предпросмотра.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Автосканирование 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Используйте маркер для точной настройки интенсивности обнаружения в выбранных областях изображения.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Используйте ластик, чтобы исключить определённые области из коррекции.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>Сохранить предустановку</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>Сбросить цвет</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>Новая предустановка</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>Название предустановки:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>Настройки масштабирования</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>Алгоритм интерполяции</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Не удалось сохранить профиль Tonaquist</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>Профиль уже существует!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Сохранить профиль как</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>Название плёнки (производитель, марка, тип):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Автосканирование 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Меньше авторезкости (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Меньше авторезкости</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Авторезкость</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Больше авторезкости</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Больше авторезкости (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Пользовательский</translation>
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
        <translation>Архив</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>Имя не указано!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>Путь не указан!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>Указанный путь не существует, и его не удалось создать!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>Указанный путь не является папкой!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>Выбранные выходной цветовой формат и настройка кадра несовместимы!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>Выбранные носитель сканирования и настройка кадра несовместимы!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>Выходной размер не указан!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>Без настроек кадра</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>Старый пароль неверен!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Сохранить параметры</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Параметры QV (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>Не удалось сохранить параметры.</translation>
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
        <translation>Поворот</translation>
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
        <translation>Насыщенность</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Масштаб</translation>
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
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation>Обработанный файл</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>Дата/время создания</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>Сохранено в папку</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>Имя обработанного файла</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>Изображение предпросмотра; размер изображения меняется ползунком внизу таблицы</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>Чтобы просмотреть обработанное изображение, нажмите на значок глаза — оно откроется в системной программе просмотра.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>Размер обработанного файла изображения</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>Дата и время обработки файла</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>Существует ли ещё содержащая папка? Нажмите на значок %1, чтобы открыть её</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>Путь к папке, в которую сохранено обработанное изображение</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>Проблема с сетевым подключением.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>Показать загруженное изображение в Photostream Flickr</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Учётная запись Flickr:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>Новый альбом</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Не удалось подключиться к Flickr.
Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Не удалось поделиться во Flickr</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Поделиться во Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Нажмите кнопку ОК после завершения авторизации в веб-браузере.</translation>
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
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditorUI</name>
    <message>
        <source>kB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>см</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation>мм</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation>пика</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>пункт</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>пиксель</translation>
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
        <translation>10 см x 15 см</translation>
    </message>
    <message>
        <source>9 cm x 13 cm</source>
        <comment>9 x 13 cm</comment>
        <translation>9 см x 13 см</translation>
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
        <translation>разрешение</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Полное разрешение</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>Показать пример файла</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>Не удаётся найти файл примера </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>Не удаётся создать HTML-файл предпросмотра </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>Максимальный размер изображения</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>превышен</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 поддерживает только</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>файлы размером до 4 ГБ</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG поддерживает области</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>до 65535x65535 пикселей</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 поддерживает</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>до 65535x65535 пикселей</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD поддерживает области</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>до 30000x30000 пикселей</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Pica</source>
        <translation>Пики</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Пункты</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Очень маленький</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Очень большой</translation>
    </message>
    <message>
        <source>13x18 cm</source>
        <translation>13x18 см</translation>
    </message>
    <message>
        <source>18x24 cm</source>
        <translation>18x24 см</translation>
    </message>
    <message>
        <source>18x43 cm</source>
        <translation>18x43 см</translation>
    </message>
    <message>
        <source>20x40 cm</source>
        <translation>20x40 см</translation>
    </message>
    <message>
        <source>24x30 cm</source>
        <translation>24x30 см</translation>
    </message>
    <message>
        <source>30x40 cm</source>
        <translation>30x40 см</translation>
    </message>
    <message>
        <source>35x35 cm</source>
        <translation>35x35 см</translation>
    </message>
    <message>
        <source>35x43 cm</source>
        <translation>35x43 см</translation>
    </message>
    <message>
        <source>8x10 Inches</source>
        <translation>8x10 дюймов</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 дюймов</translation>
    </message>
    <message>
        <source>2x3 cm</source>
        <translation>2x3 см</translation>
    </message>
    <message>
        <source>3x4 cm</source>
        <translation>3x4 см</translation>
    </message>
    <message>
        <source>4x5 cm</source>
        <translation>4x5 см</translation>
    </message>
    <message>
        <source>6x8 cm</source>
        <translation>6x8 см</translation>
    </message>
    <message>
        <source>2,5x5 cm</source>
        <translation>2,5x5 см</translation>
    </message>
    <message>
        <source>Standard TV</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>Стандартное ТВ</translation>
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
        <translation>Высокое (600 ppi)</translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Стандартное (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Низкое (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Выбрать свой цвет</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>Подготовка полноэкранного режима...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>Нажмите ESC, чтобы выйти из режима «Свет выключен».</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>Нажмите ESC, чтобы выйти из полноэкранного режима.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>Активная рамка сканирования находится вне видимой области.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>Режим «Свет выключен» можно использовать, только если активная рамка сканирования видна в области предпросмотра.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>Ожидаемая контрольная сумма</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>Фактическая контрольная сумма</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>Внимание! Необработанные данные изображения изменены после их создания.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>входной профиль CMS не найден и сброшен на стандартный. Ожидаемый профиль:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>Копировать и вставить настройки из одного кадра в один или несколько кадров</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>Вывод</translation>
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
        <translation>Открыть справку в формате PDF</translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
</context>
<context>
    <name>CqvHistoryWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>Держатель неправильно установлен на стекле сканера. Поправьте его.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>Убедитесь, что держатель установлен правильно, чтобы улучшить результаты автоматического поиска кадров.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>Для поиска кадров требуется предварительное сканирование. Используйте поиск кадров после предварительного сканирования.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Выполнить автоматическое предварительное сканирование сейчас?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>Видимая область слишком мала!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>Поиск кадров по держателю плёнки ведётся в заданной области размером (%1/%2) мм. Текущая видимая область имеет размер всего (%3/%4) мм и поэтому не может быть использована.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>Видимая область не содержит допустимых данных!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>Поиск кадров по держателю плёнки ведётся в заданной области размером (%1/%2) мм. Текущая видимая область не содержит области такого размера и поэтому не может быть использована.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>Горячая папка: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>Папка «%1» не указана</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>Файл с именем %1 уже существует</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>Нет доступа на запись в папку %1</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>Имя не указано!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>Имя «%1» нельзя использовать в качестве имени файла!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>Папка %1 уже используется. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>Настройка кадра %1 больше не существует!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>Папка «%1» %2 не существует, и её не удалось создать</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>низкий</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>обычный</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>высокий</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>срочный</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>HotFolder %1 и HotFolder %2 питают друг друга: результаты каждой без конца обрабатывались бы другой заново. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>Папка %1 %2 не является абсолютным путём: HotFolder указывает свои папки от корня, например /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>Настройку кадра %1 нельзя использовать: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>Папка архива — это папка, в которую горячая папка перемещает исходные необработанные файлы.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Папка архива</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>Укажите папку, в которую горячая папка будет перемещать исходные необработанные файлы после их успешной обработки. Несколько горячих папок могут использовать одну папку архива.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Нажмите на значок папки, чтобы выбрать папку или создать новую. Исходная папка, папка назначения, папка архива и папка ошибок должны быть разными.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Исходная папка, в которой горячая папка должна отслеживать входящие файлы</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>Открыть системный обозреватель файлов, чтобы указать папку</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Имя горячей папки</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Описание горячей папки</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Приоритет горячей папки; папки с более высоким приоритетом обрабатываются раньше папок с более низким приоритетом</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>описание ошибки</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>Основные атрибуты</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>Задайте основные атрибуты новой горячей папки: введите имя, описание (необязательно) и выберите приоритет. Если одновременно работают несколько горячих папок, папки с более высоким приоритетом обрабатываются быстрее.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>Имя «%1»&apos; не уникально!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>Отсутствуют настройки кадра:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>Перечисленные настройки кадра нельзя удалить, так как они используются работающими горячими папками: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>Перечисленные настройки кадра назначены горячим папкам: %1!
Вы действительно хотите их удалить? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>Эти настройки кадра нельзя удалить!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>Удалить настройки кадра</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>Некоторые горячие папки недействительны!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>Новая горячая папка успешно создана.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>Горячая папка готова к работе: нажмите общую кнопку запуска в правом нижнем углу главного окна, чтобы запустить все горячие папки. В табличном представлении отдельные горячие папки можно запускать, нажимая на записи в столбце «Пуск/Стоп».</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>Созданная горячая папка недействительна!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>Горячая папка не изменена!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>Несохранённые изменения!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>Вы изменили настройки горячей папки %1, но не сохранили их. Сохранить автоматически?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>копия</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>Горячую папку можно скопировать, только если в ней нет текущих ошибок</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Описание ошибки:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>Удалить горячие папки</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>Вы действительно хотите удалить выбранные горячие папки?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>Не все горячие папки удалось запустить:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>Горячие папки выполняют обработку</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>Некоторые горячие папки сейчас выполняют обработку! Остановить обработку?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>Определение %1 нельзя использовать: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>Параметры сервера цвета не удалось прочитать полностью (%1), а с ними и то, какие HotFolder работали. Эти HotFolder приостановлены, пока вы их не запустите: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>HotFolder приостановлены</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>Папка назначения — это папка, в которой горячая папка сохраняет обработанные файлы.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>Укажите папку назначения. В ней горячая папка будет сохранять обработанные изображения. Несколько горячих папок могут использовать одну папку назначения.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Нажмите на значок папки, чтобы выбрать папку или создать новую. Исходная папка, папка назначения, папка архива и папка ошибок должны быть разными.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>Папка ошибок — это папка, в которую горячая папка помещает файлы, которые не удаётся обработать.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Папка ошибок</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>Укажите папку, в которую горячая папка будет перемещать файлы, которые не удаётся обработать без ошибок. Несколько горячих папок могут использовать одну папку ошибок.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Нажмите на значок папки, чтобы выбрать папку или создать новую. Исходная папка, папка назначения, папка архива и папка ошибок должны быть разными.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>Ограничить размер файла</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>Включите, чтобы задать максимальную ширину и высоту обработанных изображений</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>Максимальная ширина обработанных изображений</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>Максимальная высота обработанных изображений</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикселей</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Задать выходное разрешение</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>Включите, чтобы указать выходное разрешение</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>Выходное разрешение в ppi</translation>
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
        <translation>Необязательно: выходной размер</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>Можно задать ограничение выходного размера в пикселях x пикселях или выходное разрешение в ppi для обработанных файлов изображений.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>Ограничения применяются только к изображениям, превышающим заданный размер или разрешение. Изображения меньшего размера не масштабируются.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>Качество сжатия JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Разрядность</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 бит</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>Необязательно: тип файла</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>Выберите в раскрывающемся меню тип файла для обработанных файлов. При выборе .jpg или .jpg2 можно дополнительно указать качество изображения и тем самым степень сжатия. Чем ниже качество, тем меньше размер файла. Для некоторых типов файлов можно также выбрать 8- или 16-битные данные изображения.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Выберите предустановку, созданную в Velmora или RIR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Показывает подробное описание управляемых фильтров, заданных настройкой кадра.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>Обновить список предустановок</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>Нажмите, чтобы открыть программу</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation>Предустановка горячей папки</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>Предустановка горячей папки — это набор ваших любимых параметров и инструментов, который можно экспортировать из программы сканирования Velmora или из Velmora RIR командой «Экспорт как предустановку горячей папки» в меню «Кадр». Выберите предустановку в раскрывающемся списке, и горячая папка будет применять её автоматически.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>Если вы ещё не создали собственную предустановку горячей папки или хотите создать новую, нажмите на значки Velmora ниже, чтобы запустить Velmora или Velmora RIR и подготовить новую предустановку.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>Можно оставить этот Setup-Navrel открытым и обновить список кнопкой «Перезагрузить» рядом с ним после экспорта новой предустановки.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>Программа уже запущена; её окно выводится на передний план.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Программа запущена</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>Не удалось запустить программу. Проверьте файл журнала.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>Выберите автоматическую оптимизацию изображения</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Автоматика изображения</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>Автоматическая оптимизация изображения</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>Автоматическая оптимизация изображения улучшает света, тени и яркость ваших изображений.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>Можно выбрать общую предустановку оптимизации («Авто») с удалением цветового оттенка (CCR) или без него, подходящую для большинства задач, или одну из предустановок для типичных случаев в раскрывающемся меню ниже.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>Этот Setup-Navrel поможет вам настроить новую горячую папку.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>На следующих шагах вы введёте имя и описание горячей папки и укажете четыре разные папки: исходную папку, папку назначения, папку ошибок и папку архива.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>Изображения, помещённые в исходную папку, автоматически обрабатываются согласно вашим настройкам. Обработанные файлы перемещаются в папку назначения. Кроме того, исходные изображения перемещаются из исходной папки в папку архива в качестве резервной копии. Файлы, которые не удаётся обработать без ошибок, перемещаются в папку ошибок.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>В завершение вы выберете инструменты и настройки оптимизации, которые нужно применять к изображениям.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>Пуск/Стоп</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Папка ошибок</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Папка архива</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>Нажмите, чтобы запустить или остановить обработку файлов в соответствующей горячей папке</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>Состояние обработки горячей папки: пауза, наблюдение или обработка</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Имя горячей папки</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>Предустановка горячей папки</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>Приоритет горячей папки; новые входящие задачи планируются в соответствии с приоритетами горячих папок.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>Исходная папка в локальной файловой системе, в которой отслеживаются входящие файлы. Обязательный атрибут.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>Папка назначения в локальной файловой системе, в которой сохраняются обработанные файлы. Обязательный атрибут.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>Папка ошибок в локальной файловой системе, в которую перемещаются файлы при ошибке обработки.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>Папка архива в локальной файловой системе, в которую перемещаются файлы после успешной обработки.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;Отсутствует&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>Горячая папка недействительна:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>Setup-Navrel горячей папки</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>Папка %1 не существует, и её не удалось создать. Проверьте, есть ли у вас права на запись в эту папку, и повторите попытку или выберите другое имя.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>Исходная папка — это папка, в которой горячая папка отслеживает входящие файлы.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>Горячая папка использует четыре %1разные%2 папки. Укажите исходную папку, в которой горячая папка будет искать входящие изображения для обработки. Несколько горячих папок могут отслеживать одну исходную папку.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Нажмите на значок папки, чтобы выбрать папку или создать новую. Исходная папка, папка назначения, папка архива и папка ошибок должны быть разными.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Первые шаги по созданию горячей папки</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Воспользуйтесь Setup-Navrel, который пошагово проведёт вас через создание горячей папки, или </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: Нажмите кнопку «Добавить», чтобы создать в таблице новую запись горячей папки</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: Введите имя горячей папки в поле «Имя»</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: необязательно: введите описание в поле «Описание»</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: необязательно: нажмите кнопку обновления и выберите настройку кадра</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (созданную в Varnel) в меню «Настройки кадра»</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     или</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     Откройте вкладки CMS и «Экспорт» для дополнительных настроек</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: необязательно: выберите приоритет в меню «Приоритет»</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: Создайте и укажите исходную папку и папку назначения</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: Создайте и укажите папку ошибок и папку архива</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: Нажмите кнопку «Сохранить» в правом нижнем углу, чтобы создать горячую папку</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>Инфо!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>Минимальная настройка новой горячей папки завершена. Есть два необязательных шага, если нужно изменить тип файла или выходной размер. Если пропустить их, тип файла, выходной размер и разрешение останутся прежними. Завершите настройку горячей папки кнопкой «Готово».</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>Редактор профилей</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Шаг 1 из 2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>Печать нейтральной мишени</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>Все мишени (по умолчанию)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Средние тона</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>Редактор профилей</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Шаг 2 из 2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>Настроить профиль</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>Открыть образец изображения</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профилей</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Имена профилей</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>active</source>
        <translation>активен</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>неактивен</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>Отключить профиль</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>Включить профиль</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>Вы действительно хотите удалить выбранные профили ICC?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>Некоторые из выбранных профилей удалить не удалось!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>Тестовая шкала</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>Средний тон</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>Света</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>Редактор профилей</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>изменён</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>Сохранить изменённый профиль ICC</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>Не удалось сохранить изменённый профиль.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>Профиль не изменён.
Вы действительно хотите завершить редактирование?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>Отменено пользователем</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Ошибка в FindFrame</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>Ошибка предпросмотра</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>Ошибка в FindFrameIT8</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>Штрихкод недоступен</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>Неверный тип мишени</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>Неверный тип мишени IT8!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>Обнаруженный штрихкод не соответствует выбранному типу мишени. Перезапустите калибровку.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>Разные типы мишеней</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>Другой тип мишени IT8!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>Обнаруженный штрихкод отличается! Перезапустите калибровку с мишенями с одинаковым штрихкодом.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Ошибка эталона</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Ошибка шкалы</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Ошибка измерения</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Ошибка однородности полей</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>Ошибка линейности шкалы серого</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>Ошибка средней однородности полей</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>Ошибка в CreateICC</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Слишком большое Delta-E</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Ошибка в SaveICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Ошибка в ActivateICC</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>Сохранить профиль ICC как:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>Все профили (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Недопустимый ввод</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>Некоторые символы во вводе «%1» были заменены.
Результат: «%2».
Вы согласны?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>Допустимые символы: латинские буквы в обоих регистрах, цифры, _, ., +, -, пробел, ( и ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>Слишком длинное имя профиля ICC</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>Выберите имя файла длиной не более 40 символов.
Выбранное имя «%1» имеет длину %2 симв. (включая расширение).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>Этот профиль ICC уже существует!
Перезаписать его?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>Авто IT8</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>Калибровка IT8</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>или</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Нажмите кнопку «Пуск».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Предскан</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>Найти шкалу IT8</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>первый</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>второй</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>третий</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>Масштаб: %1 слайд</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>Нажмите кнопку «Пуск», чтобы повторить.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Настройте рамку сканирования, как показано.
Затем нажмите кнопку «Пуск».</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>Определение ориентации IT8</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>Чтение штрихкода</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Поиск файла эталона</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>Замените текущую страницу калибровочной мишени слайдом %1 и нажмите кнопку «Пуск».</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Создать профиль ICC</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Успешно</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>файл заканчивается раньше последней строки</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;Нет&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>Скрыть кривые</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Показать кривые</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>Показать RGB</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Показать CMY</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>measurement unit</comment>
        <translation>см</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>measurement unit</comment>
        <translation>мм</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>measurement unit</comment>
        <translation>пика</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>пункт</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>пиксель</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Цветовой режим</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>Режим RIR</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Режим Kodachrome</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>Режим негатива</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>Инфракрасный</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>Вход &lt;html&gt;&amp;#8594;&lt;/html&gt; Внутреннее</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>Внутреннее &lt;html&gt;&amp;#8594;&lt;/html&gt; Монитор</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>Внутреннее &lt;html&gt;&amp;#8594;&lt;/html&gt; Вывод</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>Путь ко входному</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутреннее</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>Путь к внутреннему</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>Путь к серому</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Вывод/принтер</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>Путь к выводу/принтеру</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Перцепционный</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Отн. колориметрический</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Абс. колориметрический</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Метод рендеринга</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Встроить профиль ICC</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Встраиваемый профиль</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>Путь к встраиваемому профилю</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Настройки изображения</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Средний тон</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>Предел чёрного — красный</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>Предел чёрного — зелёный</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>Предел чёрного — синий</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>Предел чёрного — голубой</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>Предел чёрного — пурпурный</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>Предел чёрного — жёлтый</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>Предел белого — красный</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>Предел белого — зелёный</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>Предел белого — синий</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>Предел белого — голубой</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>Предел белого — пурпурный</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>Предел белого — жёлтый</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>Мин. красный</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>Мин. зелёный</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>Мин. синий</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>Мин. голубой</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>Мин. пурпурный</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>Мин. жёлтый</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>Макс. красный</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>Макс. зелёный</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>Макс. синий</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>Макс. голубой</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>Макс. пурпурный</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>Макс. жёлтый</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Сжатие цветового пространства</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Удаление цветового оттенка</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>светлее</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>сильнее</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>слабее</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>тусклее</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>теплее</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>холоднее</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>меньше пурпурного</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>больше пурпурного</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>больше красного</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>больше голубого</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>больше небесно-голубого</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>больше зелёного</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>больше синего</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>больше оранжевого</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>Уровень радиуса</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Ширина теней</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Предел тёмного</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Перешарп</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Резкость тёмного</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Резкость светлого</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>Режим коррекции</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Размер дефекта</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Обнаружение</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>Растр (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Мягкость</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>Сохранять текст</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Gamma Out</source>
        <translation>Выходная гамма</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>Яркость красного</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>Яркость зелёного</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>Яркость синего</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>Контраст красного</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>Контраст зелёного</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>Контраст синего</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>Света красного</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>Света зелёного</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>Света синего</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>Средние тона красного</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>Средние тона зелёного</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>Средние тона синего</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>Тени красного</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>Тени зелёного</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>Тени синего</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>Не удалось получить список процессов и фильтров</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (слой %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (слой %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (слой %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Мягкие тени</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>Тип дефекта</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>«Обрабатывать все дефекты»</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>«Обрабатывать чёрные дефекты»</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>«Обрабатывать белые дефекты»</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>Цветовая матрица 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>Цветовая матрица 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>Значения яркости</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>Вес синего</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>Вес зелёного</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>Вес красного</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>Опорные точки красного (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>Опорные точки зелёного (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>Опорные точки синего (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>Опорные точки голубого (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>Опорные точки пурпурного (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>Опорные точки жёлтого (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>Нейтральные опорные точки (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>Опорные точки (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>Сохранить... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Не удалось записать PDF.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>Сохранить как изображение... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Не удалось получить URL видео</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora не удалось получить правильный URL стартового видео.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Видео можно посмотреть здесь:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>Версия формата файла</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>Идентификатор службы</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>Номер конверта</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID продукта</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>Приоритет конверта</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>Время отправки</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>Идентификатор ARM</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>Версия ARM</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>Ссылка на тип объекта</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>Ссылка на атрибут объекта</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Имя объекта</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>Статус редактирования</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>Редакционное обновление</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>Срочность</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>Ссылка на тему</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>Дополнительная категория</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>Идентификатор постоянной рубрики</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>Код места содержимого</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>Название места содержимого</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Время выпуска</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Дата истечения срока</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Время истечения срока</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>Особые указания</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>Рекомендуемое действие</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>Служба ссылки</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>Дата ссылки</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Номер ссылки</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>Дата цифрового создания</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>Время цифрового создания</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>Исходная программа</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>Цикл объекта</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>Должность автора</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>Область/штат</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Код страны</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Название страны</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>Ссылка на исходную передачу</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Благодарность</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>Уведомление об авторском праве</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>Краткое описание</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>Автор описания</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>Растрированная подпись</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Тип изображения</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>Ориентация изображения</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>Идентификатор языка</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>Диспетчер заданий</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>Действия с заданием</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Открыть задание</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Создать новое задание</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Сохранить задание</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>Сбросить настройки текущего задания</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>Удалить выбранные записи</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>Список загруженных заданий</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>Отменить обработку текущего задания</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>Отменить загрузку задания</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>Отменить сохранение задания</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Чтобы отключить этот инструмент и закрыть его окно, дождитесь завершения текущего задания или отмените его.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Отключить инструмент и закрыть окно</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>Загрузить задание</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>Нет заданий для загрузки</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>Текущее задание:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora не может найти файл!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora не может найти все ваши файлы!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Не удаляйте и не переименовывайте файлы после добавления их в диспетчер заданий. Если вы переименовали или удалили файлы, отмените изменения и повторите попытку или начните заново.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>Все настройки фильтров</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>Применить автоматику изображения</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>Копировать настройки размеров сканирования</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>Включить путь вывода</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>Включить имя выходного файла</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>Включить разрешение</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>Поиск кадров</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>Включить ориентацию изображения</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>Цветовой формат и глубина цвета</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>Извлечь %1 Применить</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>Выбрать и применить настройки</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>Если включено, эта настройка фильтра будет скопирована</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>Нет доступных фильтров</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>Если включено, будут скопированы все фильтры</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Режим Kodachrome</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>Режим негатива</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>Режим позитива</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будет скопирован тип фотоматериала</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будут скопированы цветовой формат и глубина цвета</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, поиск кадров будет применён после загрузки изображения</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, автоматика изображения будет применена после загрузки/сканирования изображения</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будет скопирована ориентация изображения</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будут скопированы настройки размеров сканирования</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будут скопированы настройки разрешения сканирования</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будет скопирован путь вывода</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>Если включено, будет скопировано имя выходного файла</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>Вставить параметры задания</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>Выберите хотя бы одну запись задания.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Кадр №</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden подключён:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Соединение с Taskwarden
не установлено</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Мониторинг диспетчера заданий в iOS
отключён</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Загрузка профилей Tonaquist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>Справка по Velmora доступна в онлайн-справке программы (меню «Справка»).
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>Связь со службой поддержки: используйте запрос в поддержку в меню «Справка» программы, он отправит этот файл вместе с запросом.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>Этот файл содержит сведения для службы поддержки. Перед отправкой вы можете удалить любую его часть, которой не хотите делиться.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>Размеры изображения</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>Денситометр</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> Предпросмотр</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> Настройки</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>Навигатор</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>Администрирование</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Обработано</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>Запустить все горячие папки</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>Остановить все горячие папки</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Открывает Setup-Navrel, который пошагово проведёт вас через создание новой горячей папки.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>Добавить новую горячую папку; снимает выделение с текущей горячей папки и очищает её атрибуты для ввода новых значений.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>Удалить выбранные горячие папки</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>Копировать выбранные горячие папки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Имя горячей папки</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Описание горячей папки</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Выберите предустановку, созданную в Velmora или RIR</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>Показывает подробное описание управляемых фильтров, заданных настройкой кадра.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>Обновите список предустановок, если вы создали новую предустановку настроек</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Приоритет горячей папки; папки с более высоким приоритетом обрабатываются раньше папок с более низким приоритетом</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Исходная папка, в которой горячая папка должна отслеживать входящие файлы</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>Папка назначения, в которой горячая папка должна сохранять обработанные файлы</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Папка ошибок</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>Папка ошибок, в которую горячая папка должна перемещать исходный файл при ошибке обработки</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Папка архива</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>Папка архива, в которую горячая папка должна перемещать исходные файлы после обработки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>Сохранить изменённые атрибуты горячей папки</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>Входной профиль по умолчанию</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>Предпочитать встроенный</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>Рабочее пространство</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Выходной профиль</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Метод рендеринга</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Автоматика изображения</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>Поиск кадров</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>Переименовать файл в:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>Ограничить размер файла</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикселей</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Задать выходное разрешение</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Изменить высоту строк для более крупных миниатюр</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Создание, изменение и удаление горячих папок</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Просмотр выполняющихся процессов горячих папок</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Просмотр завершённых процессов горячих папок</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Изменение параметров программы Kelvara</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>не указано</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Перцепционный</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Отн. колориметрический</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Абс. колориметрический</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>Найдена одна новая настройка кадра!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>Найдено новых настроек кадра: %1!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>Новых настроек кадра не найдено, существующие настройки не удалены!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>Удалена одна настройка кадра!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>Удалено настроек кадра: %1.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>Настройки кадра перезагружены!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>Скрывает нижнюю часть окна с подробными атрибутами выбранной горячей папки.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Показать подробности</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>Показывает нижнюю часть окна с подробными атрибутами выбранной горячей папки.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Работать в фоне</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>Если включено, горячая папка продолжает работать даже после закрытия интерфейса. Интерфейс можно снова открыть, нажав на значок горячей папки в области уведомлений.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>Если включено, горячая папка запускается автоматически при включении компьютера</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>Длительность анимации</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Задаёт скорость анимации закрепляемых панелей. Ползунок регулирует длительность анимации от 1 секунды (медленно) до 0 секунд (быстро, без анимации).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>медленно</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстро</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Задаёт скорость анимации различных элементов интерфейса. Ползунок регулирует длительность анимации от 1 секунды (медленно) до 0 секунд (быстро, без анимации).</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>Хранить старые записи в базе данных</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>Количество дней, в течение которых старые записи об обработанных файлах хранятся в базе данных. Значение 0 означает бессрочное хранение.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>в течение </translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>бессрочно</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Количество дней, в течение которых старые записи об обработанных файлах хранятся в базе данных.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>Начинать обработку файлов, отсортированных по</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>При запуске горячая папка анализирует свою исходную папку. В зависимости от выбранного в меню значения список текущих файлов изображений сортируется и затем обрабатывается.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>Программа для просмотра изображений</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>Выберите программу для просмотра файлов изображений, иначе будет использоваться программа просмотра по умолчанию.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Программа просмотра по умолчанию&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>Открыть окно выбора программы</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>Нажмите, чтобы открыть назначенную программу просмотра</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>Проверить с изображением</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>Удалить выбранные настройки кадра</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>Удалить отмеченные настройки кадра</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>Выберите настройку кадра для удаления</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...создание маски </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>Маска_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;Новая многоугольная маска&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;Новая маска-контур&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;Новая маска кистью&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;Правка&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;Инвертировать&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;Переместить&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;Добавить&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;Вычесть&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;Удалить&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;Нет действия&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>Нет соединения с сервером</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>Не удаётся открыть видео. Видеофайл не найден на диске. Velmora не разрешено загружать этот файл.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>Свернуть инструмент до одной строки</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>Вернуть окну инструмента размер до сворачивания</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Отключить инструмент и закрыть окно</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Запрос в службу поддержки Velmora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Кратко опишите проблему и нажмите «Отправить запрос».&lt;/p&gt;&lt;p&gt;Ваши параметры и данные журнала прилагаются для анализа службой поддержки. Все данные передаются по зашифрованному соединению.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Выбор языка:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>Адрес эл. почты: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>Подтвердите адрес эл. почты: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>Номер заявки (необязательно): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>Опишите проблему: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>Сбросить параметры</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Отправить запрос</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>Не удалось передать данные</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введите действительный адрес эл. почты.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>Подтвердите адрес эл. почты.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>Введите действительный номер заявки или опишите проблему в соответствующем текстовом поле.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Введите действительный номер заявки или оставьте поле пустым.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>Не найдены файлы журнала и параметров! Обратитесь в нашу службу поддержки.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora не удалось открыть архивный файл параметров. Обратитесь в нашу службу поддержки.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora не удалось передать необходимые данные.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Если это сообщение об ошибке появится снова, обратитесь в нашу службу поддержки.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>Данные успешно переданы</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora успешно передала необходимые данные.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>Это окно можно закрыть.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>Произошла ошибка SSL</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora не удалось установить защищённое соединение
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>с сервером. Произошли следующие
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>ошибки SSL:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>Подпись:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>Текстовое поле для описания изображения</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>Автор подписи:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>Текстовое поле для имени автора данных IPTC</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>Текстовое поле для заголовка изображения</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>Особые указания:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>Текстовое поле для особых указаний</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>Текстовое поле для имени автора изображения</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>Должность автора:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>Текстовое поле для названия, которое автор дал своему изображению</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Благодарности:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>Текстовое поле для благодарностей, обычно фотограф и фотоагентство</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>Текстовое поле для первого издателя изображения</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Имя объекта:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>Текстовое поле для официального названия изображения, часто имени файла</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Дата создания:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>Выберите дату создания</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>Текстовое поле для города создания</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>Область/штат:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>Текстовое поле для области или штата создания</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>Текстовое поле для страны создания</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>Ссылка на исходную передачу:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>Текстовое поле для места, откуда изображение было первоначально передано</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>Уведомление об авторском праве:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>Текстовое поле для уведомлений об авторском праве: год, полная или частичная защита, имя правообладателя и т. д.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>Описание изображения</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Происхождение</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторское право</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>Выбрать «сегодня» в качестве даты создания</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>Введите ключевые слова или фразы и нажмите Enter</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>Список ключевых слов, описывающих изображение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>Добавить новое ключевое слово</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>Выберите ключевое слово, введите новое и нажмите эту кнопку, чтобы заменить его</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>Удалить выбранное ключевое слово</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>Достигнута максимальная длина</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>Не удалось сохранить значения IPTC.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>Файл слишком велик для значений IPTC.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>Файл не содержит значений IPTC.</translation>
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
        <translation>Качество</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>Задайте качество изображения; чем выше качество, тем больше файл</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Выберите заданный коэффициент качества</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Коэффициент качества в процентах</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>Baseline (стандартный)</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>Стандартное сжатие JPEG</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>Baseline (оптимизированный)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>Оптимизировать сжатие для меньшего размера файла; файл может открываться чуть медленнее</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Прогрессивный</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Оптимизировать сжатие для веба; файл может получиться чуть больше</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>С потерями</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>Выберите тип сжатия</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>Выберите тип сжатия</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>Задать сжатие изображения через качество; чем выше качество, тем больше файл</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Выберите заданный коэффициент качества</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Коэффициент качества в процентах</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>Задать сжатие изображения через коэффициент сжатия; чем меньше коэффициент, тем больше файл</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>Задать сжатие изображения через размер файла; чем меньше файл, тем ниже качество изображения</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>Ожидаемый размер файла</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
</context>
<context>
    <name>CqvOrvalink</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>Настройки магазина</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>Текущая позиция:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>Максимальное число слайдов:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>Круглый магазин</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>Слайды для сканирования</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>Сканировать указанное число слайдов с текущей позиции:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>Сканировать с позиции до конца магазина:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>Сканировать выбранные слайды (напр. 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>Обзорное сканирование завершено</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>Напечатано</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>Чернила</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* Управление цветом для «Вход -&gt; Внутреннее» отключено!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* Входной профиль не задан.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* Используется стандартный входной профиль. Улучшите результат индивидуальной калибровкой сканера по IT8.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* Внутренний профиль не задан.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* Внутренним профилем должен быть AdobeRGB (1998).
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>Похоже, ваши настройки управления цветом не оптимальны для калибровки принтера.
Для лучших результатов выполните калибровку сканера по IT8 с мишенью IT8 Velmora для отражающих оригиналов.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>Проверьте «Параметры &gt; CMS»: входной профиль, внутренний профиль и ColorMatching.
Подробное сообщение об ошибке:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>Выполните калибровку сканера по IT8 сейчас или проверьте настройки CMS, если сканер уже откалиброван.
Нажмите «Пропустить», чтобы сохранить текущие настройки.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>Калибровать сканер</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>Сканировать повторно?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Нажмите кнопку «Пуск».</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Настройте рамку сканирования, как показано.
Затем нажмите кнопку «Пуск».</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Предскан</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>Найти калибровочную шкалу</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>Получение изображения предпросмотра</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>Определение ориентации калибровочной шкалы</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>Поиск файла эталона</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>Измерение полей</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>Сканирование &amp; предобработка выполнены.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Создать профиль ICC</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>Создание профиля завершено, профиль сохраняется.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>Мишень для профилирования не найдена! Положите действительную мишень для профилирования на стекло сканера!</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>Новый профиль ICC принтера успешно создан и сохранён.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>Созданный профиль не сохранён.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
Нажмите «Готово», чтобы закрыть это окно.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>Отсканированные и измеренные данные ещё не обработаны. Вы действительно хотите выйти без создания профиля ICC?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>Мишень не найдена, отменено пользователем.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>Измерение не соответствует ожидаемому результату. Проверьте крышку слайд-модуля и крышку сканера и повторите попытку.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>Ошибка предварительного сканирования.
Закройте PrinterProfilingNavrel и убедитесь, что сканер правильно подключён, прежде чем повторить попытку.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Ошибка в FindFrame</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>Ошибка получения предпросмотра</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>Ошибка в FindFrame PC</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Ошибка эталона</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Ошибка шкалы</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Ошибка измерения</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Ошибка однородности полей</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>Ошибка при создании профиля.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>Калибровка принтера выполнена успешно, среднее DeltaE: </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation>, максимальное DeltaE: </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE слишком велико или отрицательно (среднее или максимальное).</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>Сохранение профиля ICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Ошибка в ActivateICC</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Ошибка в SaveICC</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>Предварительная проверка измеренных цветовых полей не соответствует ожидаемому результату.
Положите на стекло сканера за мишень принтера один или несколько чистых листов бумаги, на которой печаталась мишень, чтобы получить более широкий белый фон, и повторите попытку.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>Редактор профилей</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Navrel профилирования принтера</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>Перцепционный</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Отн. колориметрический</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Абс. колориметрический</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Отключите управление цветом в драйвере принтера.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>Включите управление цветом в драйвере принтера.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>Отправка задания на принтер</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Печать отменена</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Переключиться на высококачественный масштаб 1:1, коррекции отображаются. Действие всех активных фильтров рассчитывается для всего изображения, а не только для видимой области. При перемещении жёлтого навигационного прямоугольника результат виден сразу. Для больших изображений расчёт может занять некоторое время.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>Параметр автоматического просмотра 100%</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>Предустановки RwS</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>Сохранить текущие настройки</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>Название настроек:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>защищено Velmora и не может быть перезаписано. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>Набор параметров с выбранным именем уже существует. Перезаписать? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>Вы действительно хотите удалить эту настройку?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>Удаление набора параметров</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>Набор параметров нельзя удалить, так как он используется в параметрах Routewise.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>Слишком много неверных паролей. Следующая попытка возможна через %n секунду.</numerusform>
            <numerusform>Слишком много неверных паролей. Следующая попытка возможна через %n секунды.</numerusform>
            <numerusform>Слишком много неверных паролей. Следующая попытка возможна через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>Сброс программы</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>Все файлы настроек QV8 удалены.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>Не удалось удалить некоторые файлы настроек QV8.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>Загрузить параметры</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>Текущие параметры будут перезаписаны.
Вы уверены?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>Не удалось загрузить параметры.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>Эти параметры не поддерживаются данной версией.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>Параметры успешно загружены.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>Файл %1 отклонён: %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>Предскан</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>Сканирование изображения</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Сканирование изображения Deepstack</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>Сканирование ИК-канала</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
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
        <translation>Прежде чем использовать инструмент клонирования, задайте исходную область: удерживая клавишу </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation>, щёлкните в окне предпросмотра.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>Источник клонирования не выбран</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>Выберите другое имя для этой маски.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>Имя маски:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>Введённое имя не является допустимым именем маски.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>Выбранное имя принадлежит маске QLRx и не может быть перезаписано.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>Выбранное имя принадлежит маске iQLR и не может быть перезаписано.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>Введённое имя уже используется маской другого инструмента.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>Маска с таким именем уже существует!
Перезаписать</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora не может найти файл!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora не может найти все ваши файлы!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Не удаляйте и не переименовывайте файлы после добавления их в диспетчер заданий. Если вы переименовали или удалили файлы, отмените изменения и повторите попытку или начните заново.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>Не удаляйте и не переименовывайте файлы после добавления их в область предпросмотра. Если вы переименовали или удалили файлы, отмените изменения и повторите попытку.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>Загрузить последнее сохранённое задание?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>Загрузить последнее сохранённое задание?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Состояние сканера</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Запрошен предпросмотр Deepstack,
но входных изображений недостаточно.

Начать новое предварительное сканирование сейчас?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>Рамка сканирования, которую вы собираетесь сканировать, превысит рекомендуемый размер файла.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>Хотя бы одна из рамок сканирования, которые вы собираетесь сканировать, превысит рекомендуемый размер файла.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>Продолжить сканирование</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>Продолжить сканирование?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>Это действие может вызвать нехватку памяти и аварийное завершение Velmora и основной программы.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Папка не найдена.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>Проверьте имя папки!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>Предупреждение: папка </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> — недопустимое значение</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>Предупреждение: имя файла </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Состояние процесса</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>Соединение со сканером потеряно.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>Проверьте кабель данных и питание.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>Сканер необходимо откалибровать.
Положите на сканер калибровочную линейку и начните заново.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>Не удалось подключиться к сканеру.
Проверьте кабель USB.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>Снимите белую подложку с крышки сканера, чтобы сканировать слайды или полоски плёнки.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>Сначала вставьте держатель кадров. Затем нажмите кнопку сканирования или предпросмотра.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>Вставьте держатель и начните заново, запустив предварительное сканирование.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>Держатель отсутствует!
При сканировании в режиме на просвет используйте один из держателей, входящих в комплект сканера.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>Ошибка: не удалось проверить состояние.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>Ошибка: не удалось откалибровать сканер из-за истечения времени ожидания.</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>Пакетное сканирование успешно завершено.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>Сбой сканирования.
Плёнка не найдена.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>Сбой сканирования. Проверьте держатель плёнки и носитель и повторите попытку.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>Извлеките держатель плёнки для калибровки сканера.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Для корректной экранной цветопробы Velmora требует определённых условий CMS. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Задайте в параметрах следующие сведения, чтобы получить SoftProof изображения:&lt;/p&gt;&lt;p&gt;* Вход → Рабочее пространство&lt;/p&gt;&lt;p&gt;* Рабочее пространство → Монитор&lt;/p&gt;&lt;p&gt;* Рабочее пространство → Вывод&lt;/p&gt;&lt;p&gt;* Входной профиль&lt;/p&gt;&lt;p&gt;* Выходной профиль&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>Включённая автоэкспозиция сделает используемый профиль IT8 недействительным.&lt;br&gt;Кроме того, управление цветом «Вход -&gt; Рабочее пространство» будет отключено.</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>Сдвинуть изображение влево</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>Сдвинуть изображение вправо</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>Сбой сканирования.
Плёнка не найдена, или полоска плёнки слишком длинная (максимум 6 кадров 35 мм).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>Сбой сканирования.
Плёнка не найдена, или задняя заслонка закрыта.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>Ошибка при получении состояния сканера.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>Отмена обзорного сканирования</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>Калибровка ПЗС: не удалось удалить существующий файл 120WhiteCaliData.raw.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>Удалите файл </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> вручную.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>Калибровка сканера не удалась!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>Извлеките держатель плёнки и повторите калибровку («Инструменты &gt; Калибровать ПЗС...»).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>Подключённому сканеру требуется калибровка.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>Извлеките держатель плёнки и нажмите кнопку ОК, чтобы начать автоматическую калибровку.
Калибровку можно запустить вручную через «Инструменты &gt; Калибровать ПЗС...».</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>Загрузка держателя.
Velmora 8 сейчас перезапустится.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>Аналоговое усиление было</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>отключено.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>включено.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>Изменения будут правильно отражены в&lt;br&gt;предпросмотре только после следующего предварительного сканирования.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>Начать новое предварительное сканирование сейчас?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>Текущий предпросмотр слишком мал для оптимального результата!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>Попробуйте увеличить масштаб и снова применить автоматику изображения.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>Вставьте допустимый носитель и повторите выбор материала.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>Дополнительный канал файла не используется.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>Не удалось открыть изображение %1.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>На диске недостаточно места для временных файлов изображения.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>На диске недостаточно места для временных файлов изображения %1.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>ИК не используется: нет метки сырого скана</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>ИК-изображение файла не используется: его заметка производителя не помечает файл как сырой скан этой программы, поэтому его ИК-каталог может содержать что угодно.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>Изображение %1 слишком велико для свободного места в папке временных файлов.</translation>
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
        <translation>Градация</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>Общая цветокоррекция</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>Нейтральная пипетка</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>Выборочная цветокоррекция</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>Нерезкое маскирование</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>Клонирование</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>Удаление растра</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>Настройки изображения</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx — удаление пыли и царапин</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR — удаление пыли и царапин</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>Сканировать активный кадр на всех изображениях текущего податчика</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>Начать обработку всех кадров</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>Не удалось начать сканирование.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>Одна или несколько рамок сканирования превышают возможности сканера и будут пропущены, если не уменьшить их размер или разрешение сканирования.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>Рамка сканирования превышает возможности сканера и не может быть отсканирована, если не уменьшить её размер или разрешение сканирования.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>Ограничивать рамки сканирования</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>Если включено, рамки сканирования нельзя нарисовать больше, чем может обработать сканер.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>Режим сканирования</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>Тип изображения</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>Глубина цвета</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>Поворот/отражение</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>Автокоррекция</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>Чтобы использовать калибровку принтера, переключитесь в режим сканирования на отражение.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Начать калибровку принтера</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>Калибровать ПЗС...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>Набор кадров</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>Загрузить набор кадров</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>Удалить набор кадров</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>Загрузить задание</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>Удалить задание</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>Настройки кадра</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>Сохранить настройки кадра</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>Загрузить настройки кадра</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>Удалить настройки кадра</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>Найти кадры</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>Нейтральная пипетка</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>Отразить, зеркалировать или повернуть предпросмотр</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>Поворот/отражение</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>Калибр. IT8</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 — файлы изображений</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>Выберите тип обрабатываемого материала</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Зафиксировать фокус</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>Начать предпросмотр</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработать</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Начать обработку</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>Состояние процесса</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>Состояние сканера</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Состояние сканера</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>Калибровать лампу...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>Подготовка грубого сканирования для автоэкспозиции.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>Грубое сканирование выполнено.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>Совет по ручной фокусировке:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>Выбирайте точку фокусировки с достаточным количеством деталей изображения.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>Плёнка APS</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>Чтение сведений об изображении:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>Не удалось открыть следующие изображения:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>Необработанные изображения DNG и линейные DNG со сжатием с потерями не поддерживаются. Преобразуйте их в линейный формат DNG без потерь.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>RAW</source>
        <comment>Extension for output color formats if RIR RAW is activated; added to normal hdr-menu entry strings</comment>
        <translation>RAW</translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation>16 бит RIR</translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation>32 бит Quorra</translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation>48 бит RIR</translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation>64 бит Quorra</translation>
    </message>
    <message>
        <source>Refreshing preview...</source>
        <translation>Обновление предпросмотра...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Восстановить значения по умолчанию (Shift + щелчок = удалить все кадры)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>Сохранить текущий набор кадров</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>Название набора кадров:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>Набор кадров с таким именем уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>Сохранить текущее задание</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>Введите имя текущего задания:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>Задание с таким именем уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>Сохранить текущие настройки кадра</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>Название настройки кадра:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>Настройки кадра с таким именем уже существуют. Перезаписать?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>Недопустимое имя.
Используйте только A-Z, a-z, 0-9 и _.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>Удалить набор кадров?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>Удалить задание?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>Вы действительно хотите удалить этот набор кадров?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>Вы действительно хотите удалить это задание?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>Сохранить текущий набор кадров?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>Сохранить текущее задание?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>Сохранить текущий набор кадров?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>Сохранить текущее задание?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>Экспортировать текущую настройку кадра как предустановку горячей папки</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>Имя предустановки горячей папки:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>Настройки Kelvara с таким именем уже существуют. Перезаписать?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>Не удалось удалить файл</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>Удаление существующего файла %1 завершилось ошибкой: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>Задание пустое и не будет сохранено</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>Загрузить задание</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>Удалить задание</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>Удалить все задания</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>Недопустимое имя.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>Недопустимое имя.
Не используйте символ «%1».</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>Сохранить текущее задание</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>Введите имя текущего задания:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>Файл задания с таким именем уже существует! Перезаписать?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>Не удалось сохранить файл задания</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>Удалить ВСЕ задания?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>Вы действительно хотите удалить ВСЕ сохранённые задания?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>Сохранить текущее задание перед выходом?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>Ожидаемый размер файла в формате JPEG превышает 5 МБ.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Сохранить текущее задание перед переключением на Routewise?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Переключиться на Routewise?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>Вы выбрали правильный держатель плёнки и изображение в обзоре?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel активен. Нажмите, чтобы отключить</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel неактивен. Нажмите, чтобы включить</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise активен. Нажмите, чтобы отключить</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise неактивен. Нажмите, чтобы включить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Запустить Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Запустить Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel — назад к предыдущему шагу</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel активен&lt;/b&gt; и проведёт вас через процесс получения изображения.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise активен&lt;/b&gt; и проведёт вас через процесс получения изображения.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Выберите &lt;b&gt;цветовой режим&lt;/b&gt; (глубину цвета).</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Выберите &lt;b&gt;источник&lt;/b&gt;, &lt;b&gt;задачу&lt;/b&gt; и &lt;b&gt;цветовой режим&lt;/b&gt; (глубину цвета).</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>Нажмите кнопку &lt;b&gt;«Пуск»&lt;/b&gt; или клавишу &lt;b&gt;«Enter»&lt;/b&gt;, чтобы продолжить.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Чтобы выйти из режима Ostrel Navrel, нажмите синий значок &lt;b&gt;«Ostrel Navrel»&lt;/b&gt; в левом верхнем углу. Откроется обычный интерфейс.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Чтобы выйти из режима Routewise, нажмите синий значок &lt;b&gt;«Routewise»&lt;/b&gt; в левом верхнем углу. Откроется обычный интерфейс.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>Видеоурок</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Помощник Ostrel Navrel</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Помощник Routewise</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>Без автоматики</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel — перейти к следующему шагу</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise — перейти к следующему шагу</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>Выполнить новое предварительное сканирование?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>Вы изменили геометрию рамки сканирования после применения последующих фильтров.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
Сбросить последующие фильтры?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Завершить Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>Вы изменили разрешение сканирования, поэтому может потребоваться изменить параметры фильтров для текущего шага.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

Проверить параметры с помощью предпросмотра 1:1?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>Инфракрасный свет не проходит через Ч/Б плёнки с большим содержанием галогенида серебра. В этом случае iQLR не работает. Подробнее:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>ОК (больше не предупреждать)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Отмените изменения кнопкой &lt;b&gt;«Сбросить»&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;Выберите фрагмент изображения, увеличив масштаб до &lt;b&gt;100%&lt;/b&gt;, чтобы увидеть силу фильтра.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Нажмите &lt;b&gt;«Продолжить»&lt;/b&gt; или клавишу &lt;b&gt;«Enter»&lt;/b&gt;, чтобы перейти дальше.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Предпросмотр&lt;/b&gt; запущен.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Предварительное сканирование&lt;/b&gt; запущено.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Окончательная обработка&lt;/b&gt; запущена.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Окончательное сканирование&lt;/b&gt; запущено.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Разрешение&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;Перетаскивайте стороны или углы красной рамки сканирования, чтобы изменить её размер.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; Выберите разрешение сканирования.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; Выберите выходной формат.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Выберите производителя, тип и светочувствительность плёнки.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; CCR (удаление цветового оттенка) включено; снимите флажок, чтобы отключить.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; Настройте ползунками экспозицию и допуск (порог оранжевой маски).</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Нейтральная пипетка&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; Коррекция нейтральной пипеткой уже применена. Нажмите кнопку инструмента, чтобы применить её снова.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; После установки масштаба по выбранной рамке сканирования будет применена нейтральная пипетка.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  Выберите инструмент «Нейтральная пипетка» и щёлкните по области изображения, которая имеет цветовой оттенок, но должна быть нейтрально-серой.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Автоматическая коррекция&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; Автоматическая коррекция изображения уже применена. Нажмите кнопку инструмента, чтобы применить её снова.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; После установки масштаба по выбранной рамке сканирования будет применена автоматическая коррекция изображения.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Автоматическая коррекция изображения применена.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Гистограмма&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; После установки масштаба по выбранной рамке сканирования задайте точки теней, светов и средних тонов ползунком под графиком.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;Задайте точки теней, светов и средних тонов ползунком под графиком.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Градация&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;Чёрные точки на графике можно перемещать, чтобы изменить кривую.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;Ползунками можно изменить средние тона и контраст.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Предупреждение:&lt;/b&gt; выполняйте настройки осторожно. Резкие движения могут сильно изменить изображение.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Общая цветокоррекция (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;Перемещайте чёрную точку в цветовом круге или нажимайте цветовые поля вне круга, чтобы выполнить общую цветокоррекцию.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Выборочная цветокоррекция (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Восстановите интенсивность цвета во всём изображении кнопкой KVL или ползунком ниже.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Заменяйте, усиливайте или ослабляйте насыщенность отдельных цветов.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;Уменьшите насыщенность цветов вне круга, перемещая их внутрь.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;Усильте или замените любой цвет, щёлкнув по нему на изображении.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; Перемещайте цвет из центра круга к нужному цвету вне круга.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Управляйте цветовым тоном, насыщенностью и яркостью вертикальными ползунками.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;Настройте яркость любого цвета (или его оттенка серого) соответствующим вертикальным ползунком.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Проявляет больше деталей в тёмных областях, сохраняя детали в светах.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; Управляйте силой и размером эффекта ползунками.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Нерезкое маскирование (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; Настройте ползунками силу, радиус и порог резкости.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Удаление растра&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;Удаление растра распознаёт и устраняет растр, использованный при печати изображения или документа.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Включите, чтобы устранить растр.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Отключите, чтобы сохранить растр.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;Расширяет динамический диапазон сканера и снижает цифровой шум изображения.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Этот инструмент &lt;b&gt;включён&lt;/b&gt; автоматически.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Чтобы отключить Deepstack, нажмите кнопку на панели инструментов над изображением.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Инфракрасный Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;Выберите вариант в раскрывающемся меню и настройте его соответствующим ползунком.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;Выберите вариант в раскрывающемся меню и настройте его соответствующим ползунком.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Файл&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Выберите в раскрывающемся меню формат итогового файла.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;Задайте имя и выберите путь для сохранения.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>Принтер по умолчанию не найден.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>Нет IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>К сожалению, для этого формата файла теги IPTC невозможны.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Не удалось запустить режим единого архива!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>Некоторые настройки из файлов RIR Raw не удалось воспроизвести в вашей системе. Проверьте подробности ниже.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>Файл задания %1 повреждён или неполон. Загружено то, что удалось прочитать: кадров: %2.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>Этих изображений задания %1 нет на этом компьютере; их кадры не загружены:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>DNG такого вида, который нельзя открыть</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Выбрать свой цвет</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>Наведите указатель мыши на</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>область предпросмотра, чтобы выбрать</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>область увеличения, или нажмите</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>клавишу «Escape» для отмены.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>Определение границ изображения</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>сканирование для печати</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>Удалено из очереди</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>Ошибка фильтра</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Состояние неизвестно</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>Только сканер может сделать вторую экспозицию; отключите многократную экспозицию для этого изображения.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Проводник</translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>Ошибка от</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>Без имени (возможно, повреждён)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Режим Kodachrome:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>Режим позитива:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>Выбор профиля</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>Встроенный профиль не найден. Выберите профиль.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Профили:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Нет&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>Скан RAW</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>Презентация: пользовательская</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>Быстрое исправление: автоулучшение</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>Быстрое исправление: экспозиция +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>Быстрое исправление: экспозиция +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>Быстрое исправление: экспозиция -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>Быстрое исправление: экспозиция -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>Быстрое исправление: защита светов</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>Быстрое исправление: детали в тенях</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>Восстановление: тёмное фото</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>Восстановление: удалить цветовой оттенок</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>Восстановление: удалить сильный цветовой оттенок</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>Восстановление: удалить пыль &amp; царапины</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>Восстановление: удалить зерно и шум</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>Цвет: восстановление цвета</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>Цвет: цвет в чёрно-белое</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>Чёрно-белое</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>Цвет: интенсивность</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>Ч&amp;Б: красный фильтр</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>Ч&amp;Б: зелёный фильтр</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>Ч&amp;Б: синий фильтр</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>Ч&amp;Б: жёлтый фильтр</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>Ч&amp;Б: оранжевый фильтр</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Сканирование Ostrel</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>Без автоматики</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>Презентация: стандартное ТВ</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>Презентация: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>Презентация: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>Эл. почта: очень маленький размер</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>Эл. почта: маленький размер</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>Эл. почта: средний размер</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>Эл. почта: большой размер</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>Эл. почта: очень большой размер</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>Удаление растра: газета</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>Удаление растра: журнал</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>Удаление растра: художественная печать</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>Правка: быстрая</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>Правка: подробная</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>Отпечаток</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>Фотография</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>Слайд</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>Неизвестный оригинал</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>Выбор файла эталона</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>Файлы эталонов</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>Значение renameType (%1) вне допустимого диапазона (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>Значение startIndex (%1) вне допустимого диапазона (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>Значение baseName (%1) не является допустимым именем файла</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>Определение границ изображения</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>Создание миниатюры</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>Ожидание: файл пуст</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>Горячая папка</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>Обнаружено</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>Активные горячие папки и их содержимое</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>Путь к горячей папке</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>Состояние процесса</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>Текущее количество файлов в этой горячей папке</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>Размер исходного файла изображения</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>Время добавления этого файла изображения в очередь обработки</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>Архивный проход</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>Команда единого архива</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden подключён:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Соединение с Taskwarden
не установлено</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Мониторинг диспетчера заданий в iOS
отключён</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Свободно на диске:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>Возможно архивных проходов:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>Начать следующий архивный проход.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>Остановить текущий архивный проход.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>Архивный проход остановлен пользователем!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>Архивный проход отменён из-за внешней ошибки.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>Архивный проход завершён.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>Запуск предварительного сканирования %1x</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>Ожидание сохранения данных предварительного сканирования высокого разрешения.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>Начать поиск кадров:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>Начать создание кадров (%1)</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>Найдено кадров: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>Сканирование и обработка кадра %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>Последние созданные файлы (%1) будут удалены! Продолжить?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>Введите пароль + ENTER или ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>Введите пароль и нажмите ENTER для подтверждения или ESC для отмены</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>Введён неверный пароль!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>Выполняется текущее архивное задание!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>Остановите текущий архивный проход перед выходом из программы!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>Не все процессы текущего архивного прохода завершены!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>Дождитесь завершения!</translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItem</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 МБ</translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItemModel</name>
    <message>
        <source>Explorer</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Время окончательного создания изображения</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Чтобы просмотреть обработанное изображение, нажмите на значок глаза — оно откроется в системной программе просмотра. Можно также щёлкнуть правой кнопкой мыши по записи списка и выбрать соответствующий пункт меню.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Размер изображения предпросмотра меняется ползунком внизу</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Имя обработанного файла изображения</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Размер обработанного файла изображения</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>Показать в %1</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>Нажмите на значок %1, чтобы открыть её. Можно также щёлкнуть правой кнопкой мыши по записи списка и выбрать соответствующий пункт меню.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Путь к папке, в которую сохранено обработанное изображение</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Время начала действия</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Состояние действия. Чтобы просмотреть обработанное изображение, нажмите на значок глаза — оно откроется в системной программе просмотра. Можно также щёлкнуть правой кнопкой мыши по записи списка и выбрать соответствующий пункт меню.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Подробные сведения о действии</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Сведения о ходе выполнения действия</translation>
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
        <translation>Удаление растра</translation>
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
        <translation>Градация MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Градация</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>Общая цветокоррекция</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Нейтральная пипетка</translation>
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
        <translation>Клонирование</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>Неизвестный фильтр</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
</context>
<context>
    <name>CqvScannerFocusPreviewDialog</name>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>Задать точку фокусировки (щёлкните в большом предпросмотре)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>Обновить предпросмотр для текущего значения фокуса</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>Запустить автофокусировку в сканере (может занять несколько секунд)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>Закрыть окно без изменений</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>Предпросмотр фокуса</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>Предпросмотр для предыдущего значения фокуса</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>Предыдущее значение фокуса</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>Настроить текущее значение фокуса</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>Предпросмотр для текущего значения фокуса</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>Текущее значение фокуса</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>Сканер ищет оптимальное фокусное расстояние</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>Задать цветовой тон</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>Задать насыщенность</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>Задать яркость</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>Нажав эту кнопку, можно проверить наличие обновлений ПО.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>Сбрасывает все общие параметры; ваши изменения будут потеряны.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> Сброс программы </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>Внимание: сбрасывает программу и удаляет ваши параметры, включая сохранённые настройки</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>Если отметить этот параметр, параметры, относящиеся к сканеру, будут удалены, когда вы продолжите работу со сканером. Ваши изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>Удалить параметры сканера</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>Отметьте, чтобы вернуть заводские параметры</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>Экспортированные параметры можно загрузить снова в сервисном окне.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Загрузить параметры</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>Включите, чтобы программа Velmora была видна приложениям Taskwarden в той же сети Wi-Fi.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>Введите четырёхзначный PIN-код. Используйте только цифры.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>Просмотреть файл журнала.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Открыть файл журнала</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>Выберите задания для загрузки</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>Выбрать все задания</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>Нет сохранённых заданий</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>Отметьте флажок, чтобы загрузить сеанс. Перетаскивайте элементы, чтобы изменить порядок загрузки сеансов.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>Удалить выбранные задания</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>Нажмите кнопку, чтобы очистить текстовое поле</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>адрес %1 не разрешён</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>нет ответа в течение %1 секунд</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>Выберите способ обновления для этой версии:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>Устанавливать обновление автоматически </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>Загружать обновления, но давать мне выбрать время установки</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Уважаемый пользователь Velmora! </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>Загрузка содержимого из Интернета...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>Если это сообщение не исчезает, проблема в подключении</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>к Интернету и/или настройках брандмауэра.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>Автоматически проверять наличие обновлений</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>при каждом запуске</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>еженедельно</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>ежемесячно</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Примечания к выпуску&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Загрузка примечаний к выпуску. Подождите...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>Не удалось загрузить примечания к выпуску.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Доступна новая бесплатная версия Velmora!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>Размер обновления для файлов %1: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>Установленная версия: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>Новая версия: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>Дата выпуска: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>Сейчас обновлений нет!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara сейчас работает; автоматическое обновление не удастся, если не остановить Kelvara! Остановить автоматически?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Завершение работы Kelvara...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>Все установщики %1 будут запущены автоматически после загрузки.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>После завершения загрузки запустите все установщики %1 вручную.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>Примечание: загрузка нескольких файлов!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Для обновления Velmora необходимо загрузить отдельные установщики обновлений для подключённых сканеров разных классов моделей.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>папка загрузки отсутствует</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>Загрузка %1 %2 из %3 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>Загруженный файл %1 не соответствует опубликованной контрольной сумме и не был сохранён.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>Не удалось открыть %1 для записи %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>Обновление не установлено: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>ключ обновления не настроен.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: его параметры содержат управляющий символ.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>установщик не был загружен.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>не удалось запустить установщик.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>Ключ обновления не настроен: обновление невозможно загрузить.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>Загруженный файл %1 не сохранён: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>Обновление ссылается на несохранённый файл: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: файл изменился после загрузки.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Не удалось связаться с сервером обновлений (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>Проверьте подключение к интернету и настройки брандмауэра и повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>Отмена. Удерживайте &lt;ALT&gt;, чтобы отменить все ожидающие сканирования</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>Выгрузка завершена</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>Обработка фильтром</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Диспетчер заданий Velmora отменён.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Диспетчер заданий Velmora выполнил все задачи. Длительность: %1 ч %2 мин %3 с.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>Обычные значки</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>Средние значки</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>Маленькие значки</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>Текст виден</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>Текст скрыт</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>Передача данных...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Не удалось получить URL видео</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora не удалось получить правильный URL
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>стартового видео.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Ошибка воспроизведения стартового видео Velmora</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora не удалось воспроизвести стартовое видео.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>Причин может быть несколько. Возможно, не удалось подключиться к видеосерверу.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Видео можно посмотреть здесь:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>Сменить учётную запись</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>Сбросить настройки текущей учётной записи и войти с другими данными</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Оптимизированный</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>Изображение будет масштабировано до 1024 пикс.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>Изображение будет масштабировано до 1920 пикс.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>Изображение будет выгружено в реальном размере, заданном в окне «Размеры изображения».</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Запросить онлайн-поддержку</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>Нет соединения с сервером</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>Онлайн-поддержка отключена. Обратитесь к системному администратору.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Онлайн-поддержка Velmora</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>Патенты</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Настройки Taskwarden: позволяют отслеживать диспетчер заданий на устройстве iOS (требуется приложение Taskwarden).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> В целях безопасности можно задать четырёхзначный PIN-код.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour не установлен</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>На этом компьютере не установлен Bonjour. Установите Bonjour, чтобы пользоваться Taskwarden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Загрузить параметры</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Параметры QV (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora и Routewise — товарные знаки Quillmoor Labs.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>не зарегистрированы</translation>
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
        <translation>Добро пожаловать в Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Концепция Routewise</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Концепция Routewise</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>Сервисное окно</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Эксклюзивные функции Velmora</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Воспроизвести вводное видео Velmora 8</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise сопровождает каждое сканирование от первого предварительного сканирования до архивного файла: предлагает настройки для каждого кадра, хранит их вместе с кадром и применяет снова при каждом следующем проходе, так что вся плёнка получает ту же заботу, что и её первый снимок.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Воспроизвести вводное видео Velmora 8 Routewise</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Источник изображения</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>Выберите источник изображения</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



Пуск</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Запустить Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>Текущая папка</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>Открывает диалог выбора, чтобы добавить папки в нижний список. Папки можно также добавить перетаскиванием (drag&amp;drop) в область миниатюр.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>Удалить папки из нижнего списка</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Удалить папку</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>Выберите папку для добавления</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>Пересоздать выбранные миниатюры</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>Переименовать выбранный файл</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>Добавить выбранные изображения в диспетчер заданий</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Сбросить данные RAW Quorra</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Сбросить данные RAW RIR</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>Тип RIR</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>Оценка / метка</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>Размеры</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailObj</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1,%2 МБ</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>Тип RIR</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>Количество файлов: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>Калибровка IT8 завершена</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>Нажмите, чтобы закрыть окно и сохранить профиль ICC.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DensitometerWidget</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>Исходное значение</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>Изменённое значение</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>Нажмите и удерживайте, чтобы показать точку чёрного</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>Нажмите и удерживайте, чтобы показать точку белого</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>Нажмите, чтобы задать точку чёрного</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>Нажмите, чтобы задать точку белого</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>Переключение между просмотром PixelZoom и OutputRotation</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>Повернуть рамку сканирования на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>Отразить рамку сканирования по горизонтали</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>Отразить рамку сканирования по вертикали</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Образец цвета</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>Положение точки измерения</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>Выбор единицы измерения</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>pica</source>
        <translation>пика</translation>
    </message>
    <message>
        <source>point</source>
        <translation>пункт</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>пиксель</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Биты</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>Выбор точности отображаемой разрядности</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>Выбор радиуса пробы</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>Выбор цветового режима</translation>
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
        <translation>Точка</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>Выбор точки измерения</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Переключиться на обычный масштаб, коррекции не видны</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Переключиться на масштаб 100%, коррекции видны</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Без просмотра</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Выберите предустановку</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>Сохранять текст (газета)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>Сохранять текст (журнал)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>Растр (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>Выберите тип и линиатуру растра</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>Газета (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>Журнал (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>Художественная печать (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>Задайте линиатуру в линиях на дюйм</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Мягкость</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>Задайте уровень мягкости</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>Значение мягкости</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>Задайте порог фильтра «Сохранять текст»: большие значения сохраняют больше текста, но меньше удаляют растр</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>Задайте насыщенность, влияющую на фильтр «Сохранять текст»</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>Задать имя файла</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Выбрать формат файла</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Настроить параметры формата</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Опц.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Задать путь к папке</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Выберите папку для сохранения сканов</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>Изменить сведения IPTC</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation>Выбрать выходной формат</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>Выбрать книжную ориентацию</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>Выбрать альбомную ориентацию</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Выбрать предустановку разрешения</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Задать разрешение</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Выбрать единицу разрешения</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Разр.</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Задать выходное разрешение</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>Зафиксировать выходной размер</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Разрешение сканирования</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>Выходное разрешение сканирования</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Открывает пример в веб-браузере</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Показать пример в веб-браузере  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>Привязать рамку сканирования к выбранному выходному формату</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>Задать входную ширину</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>Задать входную высоту</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>Задать коэффициент масштаба по ширине</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>Задать коэффициент масштаба по высоте</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>Сохранять квадратные пиксели</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>Зафиксировать выходную ширину</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>Зафиксировать выходную высоту</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>Задать выходную ширину</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>Задать выходную высоту</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>Выбрать единицу ширины</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>Открыть/закрыть окно настроек размеров</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Восстановить значения по умолчанию (Shift + щелчок = удалить все кадры)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>Корректировать все тона</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>Корректировать четвертьтона (от 12,5 до 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>Корректировать полутона (от 25 до 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>Корректировать три четверти тона (от 50 до 87,5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>Перемещайте чёрную точку, чтобы задать общую цветокоррекцию. Для аккуратной коррекции щёлкните один из цветов внешнего круга</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>Ось голубой &lt;---&gt; красный</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>Ось пурпурный &lt;---&gt; зелёный</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>Ось жёлтый &lt;---&gt; синий</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>Сбросить коррекцию текущих тонов (Alt + щелчок = сбросить всё)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Восстановить значения по умолчанию (Shift + щелчок = удалить все кадры)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>Показать/скрыть выходную гистограмму</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Выбрать тип гистограммы</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>Выходная гистограмма</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>Цветовой режим: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Только этот канал</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>Настройте кривую, перемещая закрашенные точки</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>Поле ввода для значения 0 %</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>Поле ввода для значения 12,5 %</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>Поле ввода для значения 25 %</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>Поле ввода для значения 37,5 %</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>Поле ввода для значения 50 %</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>Поле ввода для значения 62,5 %</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>Поле ввода для значения 75 %</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>Поле ввода для значения 87,5 %</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>Поле ввода для значения 100 %</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>Задать значения средних тонов (эффективная яркость)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Средний тон</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>Средние тона: (N) обычные или (L) логарифмические</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>Задать контраст</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>Задать света (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>Задать тени (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Задать яркость</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Сбросить коррекцию текущих каналов (Alt + щелчок = сбросить всё)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>Переключение между входной и выходной гистограммой</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Выбрать цветовой режим: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Только этот канал</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Выбрать тип гистограммы</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>Коэффициент масштаба гистограммы</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Сейчас входная гистограмма отображает уменьшенный предпросмотр изображения.
Нажмите эту кнопку, чтобы подготовить и показать гистограмму изображения в полном размере.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>Задать тени, средние тона и света</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>Отображение: (N) обычное или (L) логарифмическое</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>Значение серого</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>Средние тона: (N) обычные или (L) логарифмические</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>Значение средних тонов</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>Настроить минимальные и максимальные значения светов и теней</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>Настроить минимальное и максимальное сжатие цветового пространства</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>Минимальное сжатие цветового пространства</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Сжатие цветового пространства</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>Максимальное сжатие цветового пространства</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Включить/отключить удаление цветового оттенка</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Удаление цветового оттенка</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>Степень удаления цветового оттенка (запускает функцию автокоррекции изображения)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>Степень удаления цветового оттенка в процентах (только если использовалась автокоррекция изображения)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Сбросить коррекцию текущих каналов (Alt + щелчок = сбросить всё)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Переключиться на обычный масштаб, коррекции не видны</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>Масштаб 100 %, показывать коррекции в просмотре</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Выберите вид отображения</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметить</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Обнаружение</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Задайте чувствительность обнаружения</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Размер дефекта</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Задайте размер артефактов, распознаваемых как дефекты</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>Настройте размер маркера дефектов, чтобы лучше оценить обнаружение дефектов iQLR.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>Ручное смещение</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora автоматически совмещает обычный и ИК-скан. Если флажок установлен, смещение совмещения задаётся вручную ползунками ниже.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>Этот ползунок задаёт горизонтальное смещение совмещения ИК-скана: отрицательные значения — влево, положительные — вправо.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>Этот ползунок задаёт вертикальное смещение совмещения ИК-скана: отрицательные значения — вверх, положительные — вниз.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Задайте размер ластика</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Настройки фильтров</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>Показать/скрыть настройки фильтров</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>Показать/скрыть дополнительные настройки</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>Настройки размеров сканирования</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>Применить к выбранным</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>Применить настройки фильтров к выбранным кадрам активного задания.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>Выбранные для этого действия кадры отмечены оранжевой меткой слева.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Применить ко всем</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>Применить настройки ко всем кадрам текущего задания</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>Не применять настройки и закрыть диалог</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>Имя задания</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation>Задать серый для красного</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>Задать серый для жёлтого</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>Задать серый для зелёного</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>Задать серый для голубого</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>Задать серый для синего</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>Задать серый для пурпурного</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>Нажмите и удерживайте для просмотра в RGB</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>Задать коэффициенты смешивания RGB</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Правка </translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Справка </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>Переключить цветовой режим RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>Исходное значение для этого канала</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>Целевое значение для этого канала</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>Удалить эту точку</translation>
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
        <translation>Войти</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Экспортировать параметры Velmora. Экспортированные параметры можно загрузить снова в сервисном окне.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>Задать параметры порога для точки белого</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>Автопорог светов</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Задайте долю (в промилле) самых светлых пикселей изображения, которые игнорируются при автоматическом определении точки белого. Параметр «Уровни» должен быть отключён</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>Если включено, пиксели в пределах порогового значения (в процентах) вокруг точки белого становятся белыми</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>Задать параметры порога для точки чёрного</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>Автопорог теней</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Задайте долю (в промилле) самых тёмных пикселей изображения, которые игнорируются при автоматическом определении точки чёрного. Параметр «Уровни» должен быть отключён</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>Если включено, пиксели в пределах порогового значения (в процентах) вокруг точки чёрного становятся чёрными</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>Задать смещение точки белого в процентах</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>Смещение светов</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>Задать смещение точки чёрного в процентах</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>Смещение теней</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>Параметры удаления цветового оттенка</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Удаление цветового оттенка</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>Задайте значение, которое принимает удаление цветового оттенка при его сбросе в окне гистограммы</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>Включить/отключить авто CCR как стандартный фильтр автокоррекции. Изменение вступит в силу после перезапуска Velmora </translation>
    </message>
    <message>
        <source>active</source>
        <translation>активен</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>Задайте отступ в процентах от площади изображения, который исключается при расчёте действия фильтров</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>Автоотступ кадра</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>Включить/отключить автоотступ кадра. Изменения вступают в силу сразу.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>Отметить часть изображения, используемую для автоматических настроек, по текущим настройкам отступа кадра.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>Тёмные изображения будут автоматически осветлены (изменением кривой средних тонов)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>Автокоррекция светлее</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>Светлые изображения будут автоматически затемнены (изменением кривой средних тонов)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>Автокоррекция темнее</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>Включить/отключить автоматическую оптимизацию контраста</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Автоконтраст</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>Включить/отключить фиксированную цель MidPip. Если включено, яркость устанавливается на заданное значение; если отключено, исходная яркость сохраняется</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>Фиксированная цель MidPip</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>Включить/отключить автоматическую калибровку IT8. Для автоматической калибровки IT8 нужна мишень IT8 Quillmoor Labs. Если отключено, можно выполнить обычную калибровку IT8</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>Авто IT8</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>Включить/отключить возможность ввести собственное имя профиля ICC, полученного при калибровке IT8</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>Собственное имя профиля ICC</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>Если включено, на рабочем столе будет создана новая папка калибровки IT8 с множеством промежуточных растровых изображений и данных измерений для дальнейшего анализа.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>Записывать промежуточные результаты IT8</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Если включено, на рабочем столе будет создана новая папка калибровки IT8 с множеством промежуточных растровых изображений и данных измерений для дальнейшего анализа.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Автоматический поиск кадров при пакетном сканировании</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>Увеличить рамки сканирования на этот процент от длинной стороны изображения</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>Поиск кадров: расширение</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;При поиске кадров в держателе для полосок плёнки размер кадров может различаться. Для лучшего результата можно указать ожидаемый размер кадра.&lt;/p&gt;&lt;p&gt;Допустимые значения: от 15,0 до 80,0 мм.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>Поиск кадров: размер кадра на полоске</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;При поиске кадров в держателе для полосок плёнки промежутки между кадрами могут различаться. Для лучшего результата можно указать ожидаемую ширину промежутка.&lt;/p&gt;&lt;p&gt;Допустимые значения: от 0,1 до 4,0 мм.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>Поиск кадров: промежуток на полоске</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>Применять выбранный фильтр автоматической оптимизации изображения к каждой новой рамке сканирования.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>Автоматическая оптимизация изображения по умолчанию</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Включить/отключить автоматическое USM для каждой рамки сканирования, если доступно.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>Автоматическое включение USM</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Экспортировать параметры Velmora. Экспортированные параметры можно загрузить снова в сервисном окне.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>Выберите метод управления цветом между сканером и внутренним цветовым пространством</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>Вход → Рабочее пространство</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>Управление цветом отключено автоэкспозицией</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>Выберите метод управления цветом между внутренним цветовым пространством и монитором</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>Рабочее пространство → Монитор</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>Рабочее пространство → Вывод</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>Выберите метод управления цветом между внутренним цветовым пространством и выходным файлом</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>Выберите цветовой профиль сканера</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Выберите внутреннее цветовое пространство.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутреннее</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>Выберите профиль серого</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>Выберите выходное цветовое пространство или профиль принтера</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Вывод/принтер</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>Выберите способ цветопередачи</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Метод рендеринга</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>Встроенные профили ICC</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>Включить/отключить встраивание профиля ICC в изображение</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>Встроенный профиль</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Встроить профиль ICC</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>Профиль ICC, который будет встроен в изображение</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Встраиваемый профиль</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Экспортировать параметры Velmora. Экспортированные параметры можно загрузить снова в сервисном окне.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>Выберите цветовую модель отображения</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Цветовая модель</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>Выберите единицу измерения</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>Выберите радиус денситометра в пикселях</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>Радиус денситометра</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>Выберите настройки, загружаемые по умолчанию</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Настройка по умолчанию</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>Выберите коэффициент предварительного сканирования высокого разрешения</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>Предварительное сканирование высокого разрешения</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Использовать данные высокого разрешения для расчёта входной и выходной гистограмм. Это требует дополнительных вычислений над огромным объёмом данных, может замедлить работу программы, поэтому включайте осторожно.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>Использовать для гистограмм</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>Задать значение гамма-градации</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Гамма-градация</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>Задать ожидаемое значение гаммы в файлах RIR/Quorra</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>Гамма в 48 бит/RIR</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>Использовать тоновую кривую L*. Внутреннее цветовое пространство будет установлено на ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>Градация L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Включает рабочий процесс RIR RAW: последние настройки фильтров сохраняются внутри файла изображения без изменения данных изображения.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>Показывать изображение после сканирования</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>выберите программу для открытия сканов</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>восстановить настройки по умолчанию</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>выбранная папка для временных файлов</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>Временные файлы будут сохраняться в</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>выберите папку для временных файлов</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>Максимальный объём памяти, используемый для растровых изображений.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>Предел ОЗУ (МБ)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>Настраивать предел ОЗУ автоматически</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>Окна инструментов выбранной предустановки будут показаны независимо от настроек инструментов.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>Предустановка постоянных окон инструментов</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>Задайте имя текущего набора инструментов.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>Введите имя новой предустановки</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>Сохранить текущий набор инструментов как новую предустановку.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>Обновить или сохранить текущую предустановку инструментов.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>Удалить текущую предустановку инструментов</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>Адрес и порт AutoScan</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Вы согласились на передачу данных для загрузки бесплатных обновлений Velmora.&lt;/p&gt;&lt;p&gt;Нажмите кнопку сброса, чтобы отключить передачу персональных данных для обновления. Velmora запросит разрешение на отправку необходимых данных, когда появится обновление.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>Сбросить настройки передачи данных</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>Редактируемый рабочий процесс</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>Выберите тип исходного материала для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>Выберите задачу, для которой предназначено итоговое изображение этого рабочего процесса</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>Активные фильтры:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>Заданные наборы параметров:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>Включить/отключить автоматическую коррекцию для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>Автоматическая коррекция</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>Выберите тип автоматической коррекции для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>Включить/отключить гистограмму для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>Выберите предустановку гистограммы для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>Включить/отключить градационные кривые для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Градация</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>Выберите предустановку градационных кривых для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>Включить/отключить Tormalux для этого рабочего процесса</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>Выберите предустановку Tormalux для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>Включить/отключить общую цветокоррекцию для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Общая ЦК</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>Выберите предустановку общей цветокоррекции для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>Включить/отключить выборочную цветокоррекцию для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Выборочная ЦК</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>Выберите предустановку выборочной цветокоррекции для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>Включить/отключить Plixara для этого рабочего процесса</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>Выберите предустановку PLIX для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>Включить/отключить удаление растра для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>Удаление растра</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>Выберите предустановку удаления растра для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>Включить/отключить нерезкое маскирование для этого рабочего процесса</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>Выберите предустановку нерезкого маскирования для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>Включить/отключить Quelrin для этого рабочего процесса</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>Выберите предустановку QLR для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>Включить/отключить инфракрасный Quelrin для этого рабочего процесса</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>Выберите предустановку iQLR для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>Включить/отключить Deepstack для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Включить/отключить Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>Выберите предустановку MZWR для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>Включить/отключить Tonaquist для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>Выберите предустановку Tonaquist для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>Выберите предустановку размеров сканирования</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>Настройки размеров&lt;br&gt;сканирования</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>Выберите предустановку размеров сканирования для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>Включить/отключить нейтральную пипетку для этого рабочего процесса</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Нейтральная пипетка</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>Создать новый пользовательский рабочий процесс</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>Клонировать существующий рабочий процесс</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>Клонировать задачу</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>Режим назначения</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>Выберите цветовой режим текущего рабочего процесса</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>Цветовые режимы</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>Удалить текущий рабочий процесс</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Удалить задачу</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Этот предпросмотр только для чтения. Изменение параметров не будет иметь эффекта!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>Копировать настройки кадра из активной рамки сканирования</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>Задать базовое имя файла</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Выбрать формат файла</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Опц.</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Настроить параметры формата</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Задать путь к папке</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Выберите папку для сохранения сканов</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Выбрать предустановку разрешения</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Задать разрешение</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Выбрать единицу разрешения</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Задать выходное разрешение</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Разрешение сканирования</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Выходной размер</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>Выберите ограничение выходного размера</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>Задать выходной размер</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>Выберите единицу выходного размера</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>Носитель сканирования</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>Выберите носитель для сканирования</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>Режим позитива/негатива</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>Выберите цветовой режим</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>Выходной цветовой формат и глубина цвета</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>Выберите цветовой формат и глубину цвета</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>Если включено, изображения сканируются с Deepstack</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>Автоматический поиск кадров</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>Выберите алгоритм автоматического поиска кадров после предварительного сканирования</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>Предустановка кадра</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>Выберите предустановку кадра, применяемую к новым кадрам</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>Выберите предустановку для новых кадров</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>Войти в режим команды единого архива</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>Предварительное сканирование высокого разрешения</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>Выберите коэффициент предварительного сканирования</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>Хранить записи в базе данных</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>Количество дней хранения сведений об обработанных кадрах в базе данных. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Количество дней, в течение которых старые записи об обработанных файлах хранятся в базе данных.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>Пароль команды единого архива</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>Введите пароль SCA, чтобы только администратор SCA мог входить в режим SCA и выходить из него</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>Укажите пароль команды единого архива, необходимый для входа в режим команды единого архива и выхода из него</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>Повторите пароль команды единого архива</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>Повторите пароль SCA</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>Подтвердите старый пароль</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>Прежде чем будет принят новый пароль, необходимо ввести старый</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>Прежде чем задать новый пароль, необходимо ввести старый</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>Общий объём данных за архивный проход:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>Ожидаемый общий объём файлов, создаваемых за один проход команды единого архива</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>Оценка общего размера файлов, которые будут созданы за один проход команды единого архива</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Свободно на диске:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>Свободное место по выбранному пути на жёстком диске.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>10600dpi</source>
        <translation>10600dpi</translation>
    </message>
    <message>
        <source>120 MB</source>
        <translation>120 МБ</translation>
    </message>
    <message>
        <source>3 GB </source>
        <translation>3 ГБ </translation>
    </message>
    <message>
        <source>for </source>
        <translation>в течение </translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>бессрочно</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>Не указано</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>Длинная сторона</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>Короткая сторона</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Экспортировать параметры Velmora. Экспортированные параметры можно загрузить снова в сервисном окне.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>Включить/отключить предварительное сканирование с низким разрешением</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>Черновой предскан</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>Включить/отключить сканирование с низким разрешением</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>Черновое сканирование</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>Включить/отключить Deepstack для предпросмотра (если применимо)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Предпросмотр Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>Включить/отключить автоматическое предварительное сканирование 100% при открытии окон фильтров с масштабом 100%</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>Автопредскан 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>Включить/отключить дополнительное ИК-предварительное сканирование при каждом предварительном сканировании 100%</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>Всегда ИК-предскан 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>Трёхлинейное сканирование с оптическим разрешением</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>Включить/отключить цветокоррекцию в режиме оттенков серого</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>Цветокоррекция в оттенках серого</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>Задать аналоговое усиление для каждого цветового канала</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>Аналоговое усиление</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>Аналоговое усиление отключено автоэкспозицией</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>Включить/отключить сканирование перед предварительным сканированием, влияющее на значения аналогового усиления.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>Предлагать загрузить последнее сохранённое задание при запуске программы</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>Предлагать последнее задание при запуске</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>Предлагать сохранить текущее задание</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>Автоматически обновлять миниатюры при первом открытии окна обзора.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>Автообновление обзора при первом показе</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Выполнять предварительное сканирование всех изображений одним пакетом после их добавления из окна обзора в диспетчер заданий.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>Автоматический предскан изображений из обзора</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>Использовать заданное фокусное расстояние вместо автофокуса для рамок сканирования, найденных в держателе</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>Заданное фокусное расстояние для держателя</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>Задать количество сканирований в пакетном режиме</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>Количество сканирований в пакетном режиме</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>Определяет, встраивать ли RoDiRU в TIFF, если размер изображения достаточно велик.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>Включать RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Включить/отключить автоматическую резкость по умолчанию для каждой рамки сканирования.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>Авторезкость</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>Задаёт максимально возможное смещение между RGB- и ИК-каналом в пикселях.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>Макс. смещение при выравнивании iQLR</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>Задаёт максимально возможное смещение между обычным сканированием и сканированием с увеличенной экспозицией.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Макс. смещение при выравнивании Deepstack</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Задаёт скорость анимации закрепляемых панелей. Ползунок регулирует длительность анимации от 1 секунды (медленно) до 0 секунд (быстро, без анимации).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>Длительность анимации панелей</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Задаёт скорость анимации закрепляемых панелей. Ползунок регулирует длительность анимации от 1 секунды (медленно) до 0 секунд (быстро, без анимации).</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>медленно</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстро</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Определяет, показываются ли миниатюры диспетчера заданий квадратными или с собственными пропорциями.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>Квадратные миниатюры в диспетчере заданий</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Включает упрощённый интерфейс, скрывающий инструменты, не нужные для сканирования Ostrel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Режим Ostrel</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>Выберите звуковой файл, воспроизводимый по завершении пакетной обработки.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>Звук завершения процесса</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Экспортировать параметры Velmora. Экспортированные параметры можно загрузить снова в сервисном окне.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>Задаёт скорость колеса мыши (или области мыши) при горизонтальной прокрутке в области миниатюр.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>Скорость прокрутки колесом мыши</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>медленно</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстро</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>Отслеживать новые и удалённые файлы в активной папке ZRX.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>Отслеживать новые и удалённые файлы в папках</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>Если включено, ZRX периодически проверяет, не изменили ли другие программы изображения в текущей папке. Для папок с более чем 2000 изображений это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>Отслеживать изменённые файлы в папках</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Переключиться на обычный масштаб, коррекции не видны</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Переключиться на масштаб 100%, коррекции видны</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>Выберите предустановку PLIX</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX слабый</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX средний</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX сильный</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>Задать силу эффекта PLIX – при слишком большом значении изображение может выглядеть неестественно</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>Значение силы в %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>Задать порог обнаружения шума. При больших значениях детали изображения могут распознаваться как шум</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>Значение порога</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>Задать порог, исключающий более тёмные тона (при больших значениях) из обработки PLIX</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Предел тёмного</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Переключиться на обычный масштаб, коррекции не видны</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Переключиться на масштаб 100%, коррекции видны</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Выберите вид отображения</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметить</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>Выберите цвет, которым будут отмечены найденные дефекты.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Тип дефектов</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>Выберите тип обрабатываемых дефектов</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>Тёмные дефекты</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>Светлые дефекты</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Обнаружение</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Задайте чувствительность обнаружения</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Размер фрагмента</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Задайте размер артефактов, распознаваемых как дефекты</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>Отметка дефектов</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>Задайте размер маркера</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>Задайте интенсивность маркера</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Задайте размер ластика</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>ОК (больше не предупреждать)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>Больше не показывать предупреждения.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Больше не показывать это сообщение.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>Внимание! Не удалось открыть файл журнала.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>Путь к файлу: %1. Проверьте права доступа к этой папке. При таких проблемах с правами программа может работать неправильно!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>Просмотр базы данных</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>Не удалось сохранить изменения.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>Пользовательский: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>Все сканеры</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Отметить ошибки</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>Режим обрезки</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>Переместить обрезку</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>Добавить тень</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>Удалить тень</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>Изменить тень</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>Размеры изображения</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>Размеры сканирования</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>Не удалось запустить сканер.
Убедитесь, что драйверы установлены правильно.
Программа будет закрыта...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>Отсутствуют важные папки, Velmora установлена неправильно.
Переустановите программу; она будет закрыта!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>Не удалось запустить сканер.
Убедитесь, что драйверы установлены правильно.
Сейчас этот сканер использовать нельзя...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Настройки изображения</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Градация</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Общая ЦК</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Выборочная ЦК</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>Клонирование</translation>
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
        <translation>Удаление растра</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Слой %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>светлее</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>светлее +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>сильнее</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>сильнее +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>сильнее ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>слабее</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>тусклее</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>теплее</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>холоднее</translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation>пурпурный -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>пурпурный +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>пурпурный ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>слабее +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>краснее</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>краснее +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>зеленее</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>зеленее +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>тусклее +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>теплее +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>холоднее +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>зеленее ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>синий +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>синий ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>голубой +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>голубой ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>небесно-голубой</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>небесно-голубой +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>теплее ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Клонирование</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>Файлы сохранены в прежнем виде.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>загрузка...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>Не удалось прочитать параметры, они сброшены. Повреждённый файл параметров сохранён как %1.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Выйти из режима единого архива и вернуться к обычной программе Velmora.&lt;/p&gt;&lt;p&gt;Требуется пароль команды единого архива&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Автоматически корректирует насыщенность с помощью Kevalume</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>Задать насыщенность цвета</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Значение насыщенности</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>Цветовая матрица</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 цветов</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 цветов</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>Выбрать цветокоррекцию для этого цвета</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>Добавить новый слой (не более 4 слоёв)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>Перейти к предыдущему слою</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>Выбрать слой № 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>Выбрать слой № 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>Выбрать слой № 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>Выбрать слой № 4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>Перейти к следующему слою</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>Удалить слой (не менее 1 слоя)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>Сбросить коррекцию текущего цвета (Alt + щелчок = сбросить всё)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>Задать значение насыщенности</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> Насыщенность: (A) адаптивный или (C) классический режим</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>Перетащите, чтобы добавить цвет</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>Перетащите, чтобы настроить</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>Перетащите, чтобы удалить цвет</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>Показывает выбранный цвет</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>Прокрутка вида; щёлкните правой кнопкой мыши по виду, чтобы изменить размер значков или видимость текста.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>Уровень радиуса</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>Задать размер радиуса TORM</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>Задать силу TORM</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Ширина теней</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>Задать ширину теней</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>Задать насыщенность тёмных тонов</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>Выбрать источник изображения</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>Выбрать производителя плёнки</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>Выбрать тип плёнки</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>Выбрать светочувствительность плёнки</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Включить/отключить удаление цветового оттенка</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>Автоматическое расширение оранжевой маски</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>Задать уровень экспозиции</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>Задать допуск обнаружения оранжевой маски</translation>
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
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>Изменить все кривые</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>Изменить красную кривую</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>Изменить зелёную кривую</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>Изменить синюю кривую</translation>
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
        <translation>Выбрать яркость</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>Изменить кривые</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>Сгладить кривые</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>Сохранить кривые негатива</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>Сохранить кривые</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Выбрать цветовой режим: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>Уровень теней</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>Уровень светов</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Сохранить настройки; удерживайте &lt;ALT&gt;, чтобы удалить настройки</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Открыть/закрыть расширенное окно</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Перейти к обычному масштабу, коррекции показываются приблизительно</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Перейти к масштабу 100 %, коррекции показываются детально</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Выберите предустановку</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>Задайте силу повышения резкости</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>Задайте радиус действия</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>Задайте минимальный порог контраста для повышения резкости</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Перешарп</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>Задайте силу перешарпа</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Резкость светлого</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>Задайте силу резкости светлых ореолов</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Резкость тёмного</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>Задайте силу резкости тёмных ореолов</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>Значение резкости тёмного</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Предел тёмного</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>Задайте порог исключения более тёмных тонов (при больших значениях) из повышения резкости</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>Задайте радиус действия </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Мягкие тени</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>Включить/выключить смягчение теней</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Показать кривые</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>Показать/скрыть градационную кривую</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Показать CMY</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>Переключить отображение кривой (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>Сохранить эти сведения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>Закрыть окно сведений</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>Сохранить изображение кривой выше</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>Текущий архивный проход</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>Завершённые проходы</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>Параметры архива</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Изменить высоту строк для более крупных миниатюр</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>Удалить результаты последнего архивного прохода.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Выйти из режима единого архива и вернуться к обычной программе Velmora.&lt;/p&gt;&lt;p&gt;Требуется пароль команды единого архива&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Включить/выключить Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Выбрать источник</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Выбрать тип сканируемого оригинала</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Выбрать задачу</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>Выберите, для чего сканируется оригинал</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>Найти/удалить кадры сканирования – загрузить/сохранить настройки кадра</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise — назад к предыдущему шагу</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Запустить Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>Переключиться в режим обзора</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>Переключиться в режим обзора/предпросмотра</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>Переключиться в режим предпросмотра</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>Оценить изображение</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>Оценить выбранные изображения; щелчок по первой звезде снимает оценку</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>Пометить изображение</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>Пометить выбранные изображения цветом или снять пометку.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>Изменить размер миниатюр.</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>В родительскую папку</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>В последнюю посещённую папку</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>Переключиться на миниатюры.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>Переключиться на список.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>Открыть/закрыть навигацию</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>Сортировать изображения и папки</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>На папку выше</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>Число файлов: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>Показывать только изображения и папки, подходящие под фильтр. Нажмите ESC, чтобы сбросить фильтр.</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>Подключите учётную запись Dropbox, чтобы делиться изображениями прямо из Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Зарегистрироваться в Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>Размер изображения:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Опубликовать в папке Dropbox.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Подключите учётную запись Flickr, чтобы делиться изображениями прямо из Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Зарегистрироваться во Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>Только вы</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>Ваша семья</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>Ваши друзья</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>Загрузить текущее изображение в учётную запись Flickr</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Имя альбома</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Доступ</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>Отменить поиск кадров</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>Чтобы исправить цветовые сдвиги в калибровочном ICC-профиле, можно напечатать нейтральную мишень и настроить профиль вручную.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>Шаг определяет разницу между соседними цветовыми полями тестовой мишени нейтральности. Большее значение даёт более крупные цветовые шаги, меньшее — более мелкие.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>Параметры бумаги и печати</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>Напечатать нейтральные мишени*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Мишень:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>Настройка:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* Перед печатью нейтральной мишени обязательно отключите все функции управления цветом в драйвере принтера.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>Найдите на каждой мишени поле с самым нейтральным серым. Введите номер поля в матрицу ниже.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>Света:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>Полутона:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>Тени:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Отключите управление цветом в драйвере принтера!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>Печать тестовых мишеней</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>При печати тестовых мишеней текущее состояние по изменённой матрице сохраняется и применяется.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>Печать тестового изображения</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>При печати тестового изображения используются текущие настройки матрицы, но они не сохраняются. Сохраните их вручную.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>На шаг назад.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>Завершить редактирование.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Имена профилей</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Только профили Velmora</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>Фильтровать список выходных профилей по признаку «создан в Velmora» или показывать все.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;Редактор профилей&lt;/b&gt; — шаг 1 из 2 — печать нейтральной мишени</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>Печать тестового изображения</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Чтобы оценить текущие настройки, можно сейчас напечатать тестовое изображение.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>Режим маски</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>Выберите маску для коррекции</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>Обновить миниатюры</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>Обновить все миниатюры, отсканировав вставленный держатель.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>Остановить текущее обзорное сканирование</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>Добавить выбранное</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>Добавить выбранные изображения в диспетчер заданий</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>Дополнительные настройки смещения, индекса и диапазона для пакетного сканирования</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>Настроить смещение</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>Сдвинуть держатель влево/вправо</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>Закрыть окно без предварительного сканирования</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>Закрыть и выполнить предскан</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>Вписать по масштабу</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Повернуть для вписывания</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>Вписать всё</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>Удалить подпись</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>Сделать квадратным</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>Файл PDF</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>Сканирование изображений</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Печать Paginor</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать цвет</translation>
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
        <translation>Нажмите, чтобы показать панель навигации по локальным папкам.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>Показать панель параметров печати.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>Показать панель калибровки изображения &amp; макета с настройками трансформации.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>Профиль принтера:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>Выберите профиль ICC</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>Метод рендеринга:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>Выберите метод рендеринга</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Отключите управление цветом в драйвере принтера.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>Выберите принтер</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>Разрешение  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>Нажмите, чтобы настроить формат бумаги</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>Нажмите, чтобы начать печать</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>Добавить текст в область изображения</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Изменить выделенное</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Линейки</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Направляющие</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>Выровнять текст по левому краю</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>Сбросить преобразование</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>Экспресс-справка</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90° вправо</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>Повернуть рамку изображения на 90 градусов по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90° влево</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>Повернуть рамку изображения на 90 градусов против часовой стрелки</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Верт. отраж.</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>Отразить рамку изображения по вертикали</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Гориз. отраж.</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>Отразить рамку изображения по горизонтали</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>Разместить рамку изображения по центру окна просмотра</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>По странице</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>Масштабировать рамку изображения по размеру страницы</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>Видеосправка</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>Увеличить масштаб на 10 %</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>Уменьшить масштаб на 10 %</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>Выровнять текст по центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>Выровнять текст по правому краю</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>Выровнять текст по ширине</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Добавить заголовок</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>Копирайт</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>Добавить копирайт</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>На передний</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>На задний</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>Это линейка.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;Это предпросмотр печати. Масштаб изменяется &lt;b&gt;средней кнопкой мыши&lt;/b&gt; при нажатой клавише &lt;b&gt;Alt&lt;/b&gt;. Перетаскивание возможно при нажатой клавише &lt;b&gt;Ctrl&lt;/b&gt; (&lt;b&gt;Cmd&lt;/b&gt; в Mac OS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>Это масштаб в процентах. Можно выбрать заданный масштаб из списка или ввести значение вручную.</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>Настройки принтера</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Миллиметр</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>Настройки линейки</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>Единицы линейки</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>Выберите единицу измерения линеек</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>Включить/отключить сетку</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Выберите цвет сетки</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Линия каждые</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>Задать расстояние между линиями сетки</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>Выберите единицу измерения сетки</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Деления</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>Задать количество делений сетки</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>Кегль</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчеркнуть</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>Трансформация</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>Выберите единицу измерения</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>Задать положение рамки изображения по оси X</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>Задать положение рамки изображения по оси Y</translation>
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
        <translation>Размер</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>Задать ширину рамки изображения</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>Задать высоту рамки изображения</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>Ш:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>В:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>Задать коэффициент масштаба рамки изображения в процентах (100 — исходный размер)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>Задать угол поворота рамки изображения (0 — без поворота)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скан</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>Исходное разрешение изображения</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>Коэффициент масштаба изображения</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>Разрешение изображения для печати</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>Задать коэффициент масштаба рамки изображения (100 — исходный размер)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>Масштаб не обеспечен разрешением сканирования.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>Вход </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Выход </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>По высоте</translation>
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
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Бумага:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>Чернила:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Настройки:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;Профилирование принтера&lt;/b&gt; - Шаг 1 из 4 - Настройка</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Этот мастер проведёт вас через создание ICC-профиля принтера.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;Укажите следующие сведения&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;Профилирование принтера&lt;/b&gt; - Шаг 2 из 4 - Печать мишени</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>Выберите точно те настройки бумаги и качества, что и для итоговой печати. При печати мишени отключите все функции управления цветом в драйвере принтера.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>Напечатать мишень</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;Профилирование принтера&lt;/b&gt; - Шаг 3 из 4 - Сканирование мишени</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Перед сканированием дайте отпечатку мишени полностью высохнуть. Некоторым видам бумаги для этого нужно до 24 часов. Вы можете закрыть мастер сейчас и продолжить профилирование позже.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>Сканировать мишень</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;Профилирование принтера&lt;/b&gt; - Шаг 4 из 4 - Создание ICC-профиля</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Мастер создаёт ICC-профиль, с которым ваш принтер будет печатать изображения с точной цветопередачей.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>Сканировать все кадры</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise неактивен. Нажмите, чтобы включить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Запустить Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise — назад к предыдущему шагу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>Отменить предскан</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Предскан</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>Начать предскан</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>Открыть выбранные файлы из ZRX. В режиме Routewise открывает обозреватель файлов.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>Выбрать разрешение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>Выбрать имя и путь файла</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скан</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Начать сканирование</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>Стандартная автокоррекция</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>Авто CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>Автокоррекция с удалением цветового оттенка</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>Сбросить авто</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>Сбросить автокоррекцию</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>Показать окно гистограммы</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Градация</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>Показать окно градации</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Общая ЦК</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>Показать окно общей цветокоррекции</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Выборочная ЦК</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>Показать окно выборочной цветокоррекции</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>Автокоррекция «Пейзаж»</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Показать окно Tormalux</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>Показать окно нерезкого маскирования</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>Удалить активный</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>Удалить текущий кадр</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>Задать точку белого вручную</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>Нейтральная точка</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>Задать нейтральную точку вручную</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>Точка чёрного</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>Задать точку чёрного вручную</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> Увеличить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>Повернуть предпросмотр против часовой стрелки</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>Отразить предпросмотр по горизонтали</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>Отразить предпросмотр по вертикали</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>Вернуться к полному изображению</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>Автокоррекция «Портрет»</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>Автокоррекция «Снег»</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>Показать окно PLIX</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>Показать окно iQLR</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>Показать окно QLR</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Показать окно Mezwara</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Показать окно Tonaquist</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>Удалить растр</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>Показать окно удаления растра</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>Повернуть предпросмотр по часовой стрелке</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>Показать сведения об изображении</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Включить/отключить Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 бит</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>Выбрать выходной цветовой формат и глубину цвета</translation>
    </message>
    <message>
        <source>16 → 8 Bit</source>
        <translation>16 → 8 бит</translation>
    </message>
    <message>
        <source>16 → 1 Bit</source>
        <translation>16 → 1 бит</translation>
    </message>
    <message>
        <source>48 Bit</source>
        <translation>48 бит</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation>48 бит RIR</translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation>16 бит RIR</translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation>64 бит Quorra</translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation>32 бит Quorra</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитив</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>Выбрать тип сканируемого материала</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Выбрать тип сканируемого оригинала</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Просвет</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>Широкий просвет</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>Пакетное сканирование</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>Изменить параметры авто, CMS и т. д.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Вечер</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>Автокоррекция «Вечер»</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>Автокоррекция «Золото»</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Оттенок H</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>Автокоррекция оттенка в светах</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Оттенок HS</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>Автокоррекция оттенка в светах и тенях</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>Автокоррекция «Ночь»</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Кожа</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>Автокоррекция «Кожа»</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Оттенок S</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>Автокоррекция оттенка в тенях</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>Автокоррекция «Техника»</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>Стандартная калибровка</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>Начать калибровку IT8 со стандартной мишенью</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>Расширенная калибровка</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>Начать калибровку IT8 с расширенной одностраничной мишенью</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>Расширенная калибровка по 3 слайдам</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>Начать калибровку IT8 с расширенной мишенью из 3 слайдов</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>Калибр. печ.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Начать калибровку принтера</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>Включить/отключить SoftProof</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>Показать маски</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>Показать/скрыть маски в предпросмотре</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>Удалить все кадры</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>Показать общую справку</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Веб-сайт Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Перейти на веб-сайт Velmora</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>Держатель слайдов 35 мм</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>Найти рамки сканирования для держателя слайдов 35 мм</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>Держатель плёнки 35 мм</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>Найти рамки сканирования для держателя полосок плёнки 35 мм</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>Держатель слайдов 4 x 5 дюймов</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>Найти рамки сканирования для держателя слайдов 4 x 5 дюймов</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>Все кадры</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>Найти все рамки сканирования</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>Копировать настройки во все кадры</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>Копировать настройки кадра во все рамки сканирования</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>Слайд 35 мм</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>Найти рамки сканирования для слайда 35 мм</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>Плёнка 35 мм</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>Найти рамки сканирования для полоски плёнки 35 мм</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>Слайд 6 x 4,5 см</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>Найти рамки сканирования для слайда 6 x 4,5 см</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>Слайд 6 x 6 см</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>Найти рамки сканирования для слайда 6 x 6 см</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>Слайд 6 x 7 см</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>Найти рамки сканирования для слайда 6 x 7 см</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>Держатель слайдов 6 см</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>Найти рамки сканирования для держателя слайдов 6 см</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>АФ выкл.</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>Автофокус выключен</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>Выбрать точку АФ</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>Задать свою точку автофокуса</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>Авто точка АФ</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>Искать точку автофокуса автоматически</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>Ручная фокусировка</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>Открыть окно ручной фокусировки</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>АФ вкл.</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>Автофокус включён</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Зафиксировать фокус</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>Используется фиксированный фокус: щелчок переключает все доступные режимы по очереди.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>Сохранить настройки изображения</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>Сохранить набор кадров</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>Сохранить набор кадров</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>Сбросить кадр</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>Сбросить все настройки текущей рамки сканирования</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>Изменить метаданные IPTC</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>JobMan.</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>JobManager</source>
        <translation>Диспетчер заданий</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>Извлечь плёнку</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>Создать миниатюры всех изображений вставленного держателя плёнки. По этому обзору выберите изображения и добавьте их в диспетчер заданий для сканирования.</translation>
    </message>
    <message>
        <source>about</source>
        <translation>о программе</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>Загрузить следующую плёнку или слайд</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>Загрузить предыдущую плёнку или слайд</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>Просв. 6 x 4,5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>Просв. 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>Просв. 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>Просв. 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>Просв. 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>Просв. слайд 35 мм</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>Просв. плёнка 35 мм</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>Калибровать лампу</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>Калибровать сканер</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>Просв. 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>Открывает окно обновления</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>Развернуть активный кадр</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>Увеличивает рамку сканирования на всю область предпросмотра</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>Сохранить текущее задание</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>Сохранить текущее задание как</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Новое задание</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>Несколько заданий...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>Открывает окно нескольких заданий</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>Все окна видимы</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>Сделать все окна видимыми</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>Развернуть плавающие окна</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>Развернуть все окна</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>Все окна на панель</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>Поместить все окна на панель</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>Свернуть плавающие окна</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Свернуть все окна на панели Velmora</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>Свернуть окна панели</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>Развернуть окна панели</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>Поделиться в веб-сервисах</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>Сменить ориентацию</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>Меняет альбомную/книжную ориентацию текущей рамки сканирования</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>Автоматическая оптимизация изображения: документ</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Включает/выключает режим ZRX. Двойной щелчок в области предпросмотра также включает режим ZRX.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Вне режима ZRX клавиша &lt;ALT&gt; + щелчок левой кнопкой обновляет предпросмотр, а клавиша &lt;SHIFT&gt; + щелчок левой кнопкой открывает системный обозреватель файлов.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Автокоррекция Ostrel</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>Выбрать следующий кадр</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>Выбирает следующую рамку сканирования из списка кадров</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>Выбрать предыдущий кадр</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>Выбирает предыдущую рамку сканирования из списка кадров</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Открыть программу Kelvara</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>Экспорт как предустановку горячей папки</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>Экспортировать настройки кадра в Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Поддержка Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Перейти на страницу поддержки Velmora</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>Удаляет все наборы кадров и создаёт новый набор кадров по умолчанию</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>Создать новый набор кадров</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>Сохранить текущий набор кадров как</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Запросить онлайн-поддержку</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>Показать окно инструмента клонирования</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>Создать новое задание</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Создать новое задание</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>Сохранить текущее задание как</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Сохранить задание</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Сохранить задание</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>Свет выключен</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>Проверить устаревшие компоненты</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Открыть окно со списком устаревших компонентов&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Пример:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>Начальный индекс:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>Индекс включён</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>Отрезать числа в конце имён файлов</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>Если включено, уже имеющиеся числа в конце имён файлов отрезаются.
Это удобно для автоматической нумерации имён в диалоге «Сохранить как» при пакетной обработке.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>Обработать записи, выбранные в диспетчере заданий</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>Описание&lt;br&gt;учётной записи:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Открыть обучающий видеоролик QuickTime</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Открыть справку в формате PDF</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>Выгрузка</translation>
    </message>
</context>
</TS>
