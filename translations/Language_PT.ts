<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>Escolher aplicação</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>Aplicações instaladas:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>Escolher outra</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>Clique para abrir o explorador de ficheiros e escolher uma aplicação que não consta da lista de aplicações instaladas.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>Aplicação escolhida</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visualizador de imagens predefinido&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>Cancelar a escolha de uma aplicação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>Confirmar a aplicação escolhida e fechar a caixa de diálogo.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>Selecionar aplicação:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Mudar para o zoom normal, os ajustes são apresentados de forma aproximada</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Mudar para o zoom a 100%, os ajustes são apresentados em pormenor</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>Carimbo de clonagem</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Mantenha premida a tecla Alt e clique dentro da imagem para escolher uma origem de clonagem.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>Protocolo de clonagem</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>Acerca do Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>Número de compilação</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca do Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>Revisão da versão</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>Número de compilação: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>Este é o número de compilação atual e único</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>Nome do scanner</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenças de terceiros</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. Todos os direitos reservados. Velmora e Kelvara são marcas comerciais de %1.&lt;/p&gt;&lt;p&gt;Protegido pelas seguintes patentes de %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Telefone da sede:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax da sede:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fax da filial:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Página Web:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;Este software baseia-se em parte no trabalho do Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;O plug-in de edição de imagem deste software foi criado com o Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr e Dropbox&lt;/b&gt;&lt;br&gt;Este produto utiliza a API do Flickr, mas não é apoiado nem certificado pelo Flickr. Este produto utiliza a API do Dropbox, mas não é apoiado nem certificado pelo Dropbox.&lt;/p&gt;</translation>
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
        <translation>Ganho analógico</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>A procurar quadros...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>A aplicação das definições do utilizador &quot;Localizar quadros: margem&quot; resultou num quadro de digitalização inutilizável. Por isso, a margem foi ajustada.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>A criar quadros...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>A aguardar dados de alta
resolução...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>A preparar...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>A preparar a janela de análise...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>Não é possível distinguir as linhas desta tabela.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>A linha %1 já não está na tabela.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>Não é possível adicionar linhas aqui.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>Não é possível remover linhas aqui.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Alvo de calibração de cor</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>Alvo de calibração de cor avançado</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>Calibração concluída com êxito!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>A criação do perfil com o seu %1 foi bem-sucedida, com um valor deltaE médio de %2. Foram utilizados %3 campos neste cálculo.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>O Velmora vai agora criar um perfil de cor individual para o seu scanner, para uma maior fidelidade de cor.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>Desfrute de cores fiéis!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>Recomendamos repetir a calibração a intervalos regulares e, em particular, após variações de temperatura. Para saber melhor o que é um valor deltaE médio, encontre mais informações </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>aqui!</translation>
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
        <translation>Selecione as máscaras a eliminar:</translation>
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
        <translation>Selecionar modos de cor</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>Selecione os modos de cor para a tarefa atual:</translation>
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
        <translation>Cinzento 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>Cinzento 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>Cinzento 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>Cinzento 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>P/B 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>Selecionar modo de destino</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>Selecione o modo de destino para a tarefa atual:</translation>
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
        <translation>Eliminar perfis Tonaquist</translation>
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
        <translation>a versão instalada do Velmora e o seu identificador de compilação</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>o idioma da interface do utilizador</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>o nome do sistema operativo</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>o identificador de produto do scanner ligado</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Atualizações do Velmora</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Queremos disponibilizar-lhe atualizações de software gratuitas que melhoram o desempenho e a estabilidade do software Velmora, podem corrigir problemas e falhas e até trazer novas funções gratuitas. Queremos que tire o melhor partido do nosso produto.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>A sua privacidade é importante para nós. Em conformidade com a legislação de proteção de dados, pedimos o seu consentimento para enviar os dados necessários à obtenção de atualizações gratuitas.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>A comunicação é cifrada e os dados não são cedidos a terceiros. Dados incluídos:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>Aceito a transferência de dados para transferir no futuro as atualizações gratuitas do Velmora.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>Aceito a transferência de dados para transferir desta vez a atualização gratuita do Velmora.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(Se mudar de ideias mais tarde, pode repor as definições de transferência de dados nas preferências do Velmora, separador Geral.)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>Expandir a caixa de diálogo</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>Recolher a caixa de diálogo</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>Desafixar a caixa de diálogo</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>Fixar a caixa de diálogo</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Desativar esta ferramenta e fechar a caixa de diálogo</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>Desativar esta ferramenta</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>Ativar esta ferramenta</translation>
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
        <translation>Mostrar a imagem carregada na pasta do Dropbox</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Conta Dropbox:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Partilhar no Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Falha ao partilhar no Dropbox</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Ocorreu um problema ao ligar ao Dropbox.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>Permita que o Velmora aceda à sua conta Dropbox clicando em &quot;Allow&quot; na página Web que acabou de abrir.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Introduza aqui o código de autorização fornecido pelo Dropbox.</translation>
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
        <translation>Prioridade à abertura</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Prioridade ao obturador</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>Programa criativo</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>Programa de ação</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Modo retrato</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Modo paisagem</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>Média ponderada ao centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Pontual</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>Multiponto</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz do dia</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsténio</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>Bom tempo</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>Tempo nublado</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>Fluorescente luz do dia</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>Fluorescente branco diurno</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>Fluorescente branco frio</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>Fluorescente branco</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>Luz padrão A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>Luz padrão B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>Luz padrão C</translation>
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
        <translation>Tungsténio de estúdio ISO</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>Outra fonte de luz</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>O flash não disparou.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>O flash disparou.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>Luz de retorno do estroboscópio não detetada.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>Luz de retorno do estroboscópio detetada.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>Flash disparado, modo de flash obrigatório</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>Flash disparado, modo de flash obrigatório, luz de retorno não detetada</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>Flash disparado, modo de flash obrigatório, luz de retorno detetada</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>Flash não disparado, modo de flash obrigatório</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>Flash não disparado, modo automático</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>Flash disparado, modo automático</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>Flash disparado, modo automático, luz de retorno não detetada</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>Flash disparado, modo automático, luz de retorno detetada</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Sem função de flash</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>Flash disparado, modo de redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>Flash disparado, modo de redução de olhos vermelhos, luz de retorno não detetada</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>Flash disparado, modo de redução de olhos vermelhos, luz de retorno detetada</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>Flash disparado, modo de flash obrigatório, modo de redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>Flash disparado, modo de flash obrigatório, modo de redução de olhos vermelhos, luz de retorno não detetada</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>Flash disparado, modo de flash obrigatório, modo de redução de olhos vermelhos, luz de retorno detetada</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>Flash disparado, modo automático, modo de redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>Flash disparado, modo automático, luz de retorno não detetada, modo de redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>Flash disparado, modo automático, luz de retorno detetada, modo de redução de olhos vermelhos</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Exposição manual</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Bracketing automático</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Equilíbrio de brancos manual</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Cena noturna</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista próxima</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vista distante</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> pol.</translation>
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
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> píxeis</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>Bits por amostra</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> bits</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>Nome do documento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>Amostras por píxel</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> amostras</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Tempo de exposição</translation>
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
        <translation>Programa de exposição</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Sensibilidade ISO</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>Informações da película</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>Data e hora da captura</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>Data e hora da digitalização</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Velocidade do obturador</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Compensação da exposição</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>Abertura máxima</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>Distância do motivo</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Modo de medição</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>Fonte de luz</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>Resolução do plano focal</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Comentário do utilizador</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>Energia do flash</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modo de exposição</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Equilíbrio de brancos</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>Fator de zoom digital</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>Distância focal equivalente em 35 mm</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>Tipo de captura de cena</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>Controlo de ganho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>Intervalo de distância do motivo</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>ID único da imagem</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>Nome da imagem</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Título da imagem</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Caminho da imagem</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato da imagem</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Utilizador do Facebook</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Utilizador do Flickr</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Utilizador do Picasa</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>Temperatura de cor</translation>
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
        <translation>Imagem de entrada</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>Suporte utilizado</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>Posições do suporte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>Iniciar a deteção de quadros após alterar um valor</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>Executar a deteção de quadros imediatamente após uma alteração nas definições do algoritmo</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> gama </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> filtros de caixa</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Linha horizontal</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>Linha vertical</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>Linha diagonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copiar o objeto de medição selecionado&lt;/p&gt;&lt;p&gt;CTRL+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eliminar o objeto de medição selecionado&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Começar a adicionar um objeto de medição, conforme o separador ativo&lt;/p&gt;&lt;p&gt;CTRL+MAIS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Cancelar a deteção de quadros em curso</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>Detalhes da procura de pontos de referência</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>Procurar pontos de referência no suporte de película?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>Mostrar a área de procura de referência, a imagem de limiar e os pontos de referência encontrados</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>Opacidade da área de procura de referência, da imagem de limiar e dos pontos de referência mostrados</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>Tolerância da distância esperada entre cada dois pontos de referência encontrados</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>Filtragem gama aplicada a toda a imagem</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>Mostrar a imagem desfocada</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>Valor gama aplicado</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>Opacidade da imagem de fundo mostrada</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>Número de filtros de caixa usados para a desfocagem</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>Opacidade da imagem desfocada mostrada</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>Detalhes da procura da orientação</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mostrar as áreas de procura e os resultados intermédios da procura da orientação da imagem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Opacidade das áreas de procura de orientação e dos valores intermédios mostrados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>Mostrar os bordos curtos encontrados das tiras de película</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>Opacidade dos bordos curtos mostrados das tiras de película encontradas</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>Opacidade dos bordos curtos mostrados das tiras de película encontradas</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>Mostrar as áreas de procura verticais e a imagem de limiar</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>Opacidade das áreas de procura verticais e da imagem de limiar mostradas</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>Mostrar as áreas de procura horizontais e a imagem de limiar</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>Opacidade das áreas de procura horizontais e da imagem de limiar mostradas</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>Mostrar a imagem de limiar</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>Opacidade da imagem de limiar mostrada</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>Posição esquerda da linha selecionada</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>Posição direita da linha</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>Posição esquerda</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>Posição direita</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>Posição superior</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>Posição inferior</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>Posição inicial esquerda</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>Posição inicial superior</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>Posição final esquerda</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>Posição final superior</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>Posição esquerda</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>Guardar todos os objetos de medição num ficheiro XML.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>CTRL+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>Carregar um objeto de medição de um ficheiro XML guardado.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>CTRL+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>Executar a deteção de quadros com as definições indicadas.</translation>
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
        <translation>Processar</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>Base de dados de imagens coladas</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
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
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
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
        <translation>Remoção de retícula</translation>
    </message>
</context>
<context>
    <name>CqvFilterGamma</name>
    <message>
        <source>Gamma</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>CqvFilterGradation</name>
    <message>
        <source>Gradation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Gradação</translation>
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
        <translation>Modo de cor ainda desconhecido</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>modo de cor</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>Definições de CMS</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>Modo de cor da imagem</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>Perfil de entrada</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>Sem perfil incorporado</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>Perfil incorporado</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>Preferir o perfil incorporado.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>Perfil de saída</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>Sem perfil</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>Perfis de entrada</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>Perfis bidirecionais</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>Perfis de saída</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>Definições da câmara</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>A preparar a pré-visualização exata.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>Para utilizar a ferramenta de clonagem,
é necessário ativar o modo HQ.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Digitalização automática 100%</translation>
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
        <translation>Altas luzes</translation>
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
        <translation>A imagem em tamanho real está a ser carregada e processada para calcular o histograma. Aguarde.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>O histograma de entrada representa atualmente uma pré-visualização reduzida da imagem.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>Clique neste botão para preparar e mostrar o histograma da imagem em tamanho real.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>Cinzentos:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>Vermelho: </translation>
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
        <translation>Digitalização automática 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilize a borracha para impedir que determinadas áreas sejam corrigidas. Prima a tecla Alt para inverter o comportamento desta ferramenta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>Fotocomposição (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>Qualidade fotográfica 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>Qualidade fotográfica 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>Rascunho (150 ppi)</translation>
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
        <translation>polegadas</translation>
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
        <translation>paica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>ponto</translation>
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
        <translation>Sem deteção de quadros</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>Sem definições de quadro</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Detetar quadros automaticamente na digitalização em lote</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>A área de digitalização é ajustada automaticamente quando uma imagem é pré-visualizada pela primeira vez ou durante a digitalização em lote, se não tiver sido feita pré-visualização.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>O ganho analógico está desativado no modo negativo.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>Defina o ganho analógico para cada canal de cor.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;nenhum&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Predefinição de fábrica</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>O perfil ICC incorporado na imagem selecionada fica guardado como</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>O perfil de entrada escolhido anteriormente é ignorado por causa do Tonaquist</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>A seleção do perfil de entrada está desativada. Escolha primeiro um motor de gestão de cor para a conversão &quot;Entrada -&gt; Espaço de trabalho&quot;.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Percetual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Selecionar pasta:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>Auto CCR</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Entardecer</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante HS</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante H</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante S</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Pele</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>O modo de destino das tarefas incorporadas não pode ser alterado.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>Selecionar ficheiro de som</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Ficheiros de áudio</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>Ficheiro selecionado inválido</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>O Velmora não consegue reproduzir o ficheiro de áudio selecionado.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Selecione o espaço de cor interno.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>O perfil de entrada ativado interfere com a exposição automática.&lt;br&gt;Por isso, a opção de exposição automática foi desativada.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>O espaço de cor interno foi definido como ECI RGB v2.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>O espaço de cor interno foi definido como Adobe RGB.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>A exposição automática interferiria com a gestão de cor, por isso os perfis de entrada foram desativados.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>A ativação pode tornar a aplicação mais lenta!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>Serão necessários cálculos adicionais sobre uma enorme quantidade de dados! Isto pode tornar a aplicação mais lenta e deve ser ativado com cuidado.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>Em todos os quadros de digitalização, a predefinição de ferramentas selecionada vai alterar as posições e os estados de todas as caixas de diálogo incluídas na predefinição. As ferramentas ativas não incluídas na predefinição serão repostas e fechadas. Pretende continuar?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>Aplicar predefinição de ferramentas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>Já existe uma predefinição com este nome. Substituir?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>Não foi possível guardar a predefinição de ferramentas.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>Não foi possível eliminar a predefinição de ferramentas.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>Reposição concluída!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>O Velmora pedirá a sua autorização antes de enviar dados pessoais de atualização.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>Nome da tarefa:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>O nome de tarefa </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> já existe! Remova-o primeiro.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>Clonar a tarefa atual</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>Pretende mesmo eliminar a tarefa definida pelo utilizador </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>As tarefas incorporadas não podem ser eliminadas.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>Resolução de digitalização demasiado alta!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>As definições atuais excederiam a resolução ótica máxima do scanner.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>Pouco espaço em disco</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>As definições atuais só permitem mais %1 execuções de arquivo antes de o espaço em disco se esgotar.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>A definição de quadro escolhida %1 não é compatível com o suporte de digitalização selecionado e não pode ser utilizada!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>A definição de quadro escolhida %1 não é compatível com o formato de cor de saída selecionado e não pode ser utilizada!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Palavra-passe alterada</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>A palavra-passe foi alterada!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>Não foi definida nenhuma palavra-passe!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Não foi possível iniciar o modo de arquivo único!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;Predefinição&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Digitalização automática 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>Pré-visualização exata ativada.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>Pré-visualização exata da área completa ativada.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>Pré-visualização exata desativada.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>A preparar a pré-visualização exata.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Digitalização automática 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilize o marcador para afinar a intensidade de deteção em áreas selecionadas da imagem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilize a borracha para impedir que determinadas áreas sejam corrigidas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>Guardar predefinição</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>Repor cor</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>Título da predefinição:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>Definições de escala</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>Algoritmo de interpolação</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Não é possível guardar o perfil Tonaquist</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>O perfil já existe!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Guardar perfil como</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>Nome da película (fabricante, marca, tipo):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>Digitalização automática 100%</translation>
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
        <translation>Mais nitidez automática</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>Mais nitidez automática (+)</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>Não disponível</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>Nome não especificado!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>Caminho não especificado!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>O caminho especificado não existe e não foi possível criá-lo!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>O caminho especificado não é uma pasta!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>O formato de cor de saída e a definição de quadro selecionados não são compatíveis!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>O suporte de digitalização e a definição de quadro selecionados não são compatíveis!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>O tamanho de saída não está especificado!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>Sem definições de quadro</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>As palavras-passe não coincidem!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>A palavra-passe antiga não está correta!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Guardar preferências</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Preferências QV (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>Não foi possível guardar as preferências.</translation>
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
        <translation>Rotação</translation>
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
        <translation>Saturação</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Escala</translation>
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
        <translation>Ficheiro processado</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>Data/hora de criação</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar em %1</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>Guardado na pasta</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>Nome do ficheiro processado</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>Imagem de pré-visualização; altere o tamanho da imagem com o cursor na parte inferior da tabela</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>Para ver a imagem processada, clique no símbolo do olho e esta abrirá no visualizador de imagens do sistema.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>Tamanho do ficheiro de imagem processado</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>Data e hora em que o ficheiro foi processado</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>A pasta que o contém ainda existe? Clique no símbolo %1 para a abrir</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>Caminho da pasta onde a imagem processada foi guardada</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>Problema na ligação de rede.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>Mostrar a imagem carregada no Photostream do Flickr</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Conta Flickr:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>Novo álbum</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Ocorreu um problema ao ligar ao Flickr.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Falha ao partilhar no Flickr</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Partilhar no Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Prima o botão OK depois de concluir a autorização no navegador Web.</translation>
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
        <translation>Selecionar pasta:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>Selecionar pasta:</translation>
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
        <translation>polegadas</translation>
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
        <translation>paica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>ponto</translation>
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
        <translation>resolução</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Resolução total</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>Mostrar ficheiro de exemplo</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>Não é possível encontrar o ficheiro de exemplo </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>Não é possível gerar o ficheiro HTML de pré-visualização </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>O tamanho máximo de imagem</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>foi excedido</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>O TIFF 6.0 só suporta</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>ficheiros até 4 GB</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>O JPEG suporta áreas</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>até 65535x65535 píxeis</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>O JPEG2000 suporta</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>até 65535x65535 píxeis</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>O PSD suporta áreas</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>até 30000x30000 píxeis</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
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
        <translation>Paica</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeis</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Muito pequeno</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Muito grande</translation>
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
        <translation>8x10 polegadas</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 polegadas</translation>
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
        <translation>TV padrão</translation>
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
        <translation>Padrão (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>Baixa (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Cinzento-escuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Escolher cor própria</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>A preparar o modo de ecrã inteiro...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>Prima ESC para sair da vista “Luzes apagadas”.</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>Prima ESC para sair do ecrã inteiro.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>O quadro de digitalização ativo está fora da área visível.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>A vista “Luzes apagadas” só pode ser utilizada se o quadro de digitalização ativo estiver visível na área de pré-visualização.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>Soma de verificação esperada</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>Soma de verificação real</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>Atenção! Os dados em bruto da imagem foram modificados desde a sua criação.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>o perfil de entrada CMS não foi encontrado e foi reposto o predefinido. Perfil esperado:</translation>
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
        <translation>Abrir ficheiro de imagem</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>Copiar e colar definições de um quadro para um ou mais quadros</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>Saída</translation>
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
        <translation>Abrir o documento de ajuda em PDF</translation>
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
        <translation>Um suporte não está corretamente posicionado no vidro do scanner. Ajuste-o.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>Certifique-se de que o suporte está bem posicionado para melhorar os resultados da deteção automática de quadros.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>A deteção de quadros requer uma pré-digitalização. Utilize a deteção de quadros após uma pré-digitalização.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>O Velmora deve fazer agora uma pré-digitalização automática?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>Área visível demasiado pequena!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>A deteção de quadros baseada no suporte de película procura numa área predefinida de (%1/%2) mm. A área visível atual tem apenas (%3/%4) mm e, por isso, não pode ser utilizada.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>A área visível não contém dados válidos!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>A deteção de quadros baseada no suporte de película procura numa área predefinida de (%1/%2) mm. A área visível atual não contém uma área deste tamanho e, por isso, não pode ser utilizada.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>Pasta ativa: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>A pasta %1 não está especificada</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>Já existe um ficheiro com o nome %1</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>Sem acesso de escrita à pasta %1</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>O nome não está especificado!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>O nome &apos;%1&apos; não pode ser utilizado como nome de ficheiro!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>A pasta %1 já está a ser utilizada. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>A definição de quadro %1 já não existe!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>A pasta de %1 %2 não existe e não foi possível criá-la</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>A monitorizar</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>baixa</translation>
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
        <translation>As HotFolders %1 e %2 alimentam-se mutuamente: os resultados de cada uma seriam processados de novo pela outra sem fim. Escolha uma pasta diferente.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>A pasta %1 %2 não é um caminho absoluto: um HotFolder indica as suas pastas a partir da raiz, como /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>A definição de imagem %1 não pode ser usada: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>A pasta de arquivo é uma pasta para onde a pasta ativa move os ficheiros originais não processados.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Pasta de arquivo</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>Especifique uma pasta para onde a pasta ativa deve mover os ficheiros originais não processados depois de serem processados com êxito. Várias pastas ativas podem utilizar a mesma pasta de arquivo.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Clique no ícone da pasta para selecionar uma pasta ou criar uma nova. Tem de escolher pastas diferentes como pasta de origem, de destino, de arquivo e de erros.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Pasta de origem que a pasta ativa deve monitorizar à procura de ficheiros recebidos</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>Abrir o explorador de ficheiros do sistema para indicar uma pasta</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nome da pasta ativa</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Descrição da pasta ativa</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Prioridade da pasta ativa; as pastas ativas com prioridade mais alta são processadas antes das de prioridade mais baixa</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>descrição do erro</translation>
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
        <translation>Especifique alguns atributos básicos da nova pasta ativa: introduza um nome, uma descrição (opcional) e escolha uma prioridade. Se tiver várias pastas ativas a processar em simultâneo, as de prioridade mais alta serão mais rápidas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>O nome &apos;%1&apos;&apos; não é único!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>Faltam definições de quadro:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>As definições de quadro indicadas não podem ser removidas porque são utilizadas por pastas ativas em execução: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>As definições de quadro indicadas estão atribuídas a pastas ativas: %1!
Pretende mesmo eliminá-las? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>Estas definições de quadro não podem ser eliminadas!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>Eliminar definições de quadro</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>Algumas pastas ativas não são válidas!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>A nova pasta ativa foi criada com êxito.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>A pasta ativa está pronta: clique no botão geral de início, no canto inferior direito da janela principal, para iniciar todas as pastas ativas. Na vista de tabela pode iniciar pastas ativas individuais clicando nas entradas da coluna Iniciar/Parar.</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>A pasta ativa criada não é válida!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>A pasta ativa não foi alterada!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Aviso!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>Alterações não guardadas!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>Fez alterações às definições da pasta ativa %1 que não foram guardadas. Guardar automaticamente?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>cópia</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>Uma pasta ativa só pode ser copiada se não tiver erros atuais</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>Descrição do erro:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>Eliminar pastas ativas</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>Pretende mesmo eliminar as pastas ativas selecionadas?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>Não foi possível iniciar todas as pastas ativas:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>Há pastas ativas a processar</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>Algumas pastas ativas estão a processar! Parar o processamento?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>A definição %1 não pode ser usada: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>As opções do servidor de cor não puderam ser lidas por inteiro (%1), nem com elas quais HotFolders estavam em execução. Estes HotFolders ficam em pausa até os iniciar: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>Os HotFolders estão em pausa</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>A pasta de destino é uma pasta onde a pasta ativa guarda os ficheiros processados.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>Especifique uma pasta de destino. É aí que a pasta ativa guardará as imagens processadas. Várias pastas ativas podem utilizar a mesma pasta de destino.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Clique no ícone da pasta para selecionar uma pasta ou criar uma nova. Tem de escolher pastas diferentes como pasta de origem, de destino, de arquivo e de erros.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>A pasta de erros é uma pasta onde a pasta ativa guarda os ficheiros que não podem ser processados.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Pasta de erros</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>Especifique uma pasta para onde a pasta ativa deve mover os ficheiros que não podem ser processados sem erros. Várias pastas ativas podem utilizar a mesma pasta de erros.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Clique no ícone da pasta para selecionar uma pasta ou criar uma nova. Tem de escolher pastas diferentes como pasta de origem, de destino, de arquivo e de erros.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>Limitar o tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>Ative para definir a largura e a altura máximas das imagens processadas</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>Largura máxima das imagens processadas</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>Altura máxima das imagens processadas</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Especificar a resolução de saída</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>Ative para indicar uma resolução de saída</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>Resolução de saída em ppi</translation>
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
        <translation>Opcional: tamanho de saída</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>Pode especificar uma restrição do tamanho de saída em píxeis x píxeis ou uma resolução de saída em ppi para os ficheiros de imagem processados.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>As limitações só são aplicadas às imagens que excedam o tamanho ou a resolução indicados. As imagens com dimensões menores não são redimensionadas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>Qualidade da compressão JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>Profundidade de bits</translation>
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
        <translation>Opcional: tipo de ficheiro</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>Selecione no menu pendente um tipo de ficheiro para os ficheiros processados. Se escolher .jpg ou .jpg2, pode também especificar a qualidade da imagem e, com ela, a taxa de compressão. Uma qualidade mais baixa significa um ficheiro mais pequeno. Para certos tipos de ficheiro pode também escolher entre dados de imagem de 8 bits e 16 bits.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Escolha uma predefinição criada com o Velmora ou o RIR</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Mostra uma descrição detalhada dos filtros geridos definidos pela definição de quadro.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>Atualizar a lista de predefinições</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>Clique para abrir a aplicação</translation>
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
        <translation>Predefinição da pasta ativa</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>Uma predefinição da pasta ativa é um conjunto dos seus parâmetros e ferramentas preferidos, que pode exportar do software de digitalização Velmora ou do software Velmora RIR com o comando “Exportar como predefinição da pasta ativa” do menu “Quadro”. Escolha uma predefinição na lista pendente para que a pasta ativa a aplique automaticamente.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>Se ainda não criou a sua própria predefinição da pasta ativa ou se pretende criar uma nova, clique nos ícones do Velmora abaixo para iniciar o Velmora ou o Velmora RIR e preparar uma nova predefinição.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>Pode deixar este Setup-Navrel aberto e atualizar a lista clicando no botão “recarregar” ao lado, depois de ter exportado a nova predefinição.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>A aplicação já está em execução; a trazê-la para a frente.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Aplicação iniciada</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>Não foi possível iniciar a aplicação. Consulte o ficheiro de registo.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>Escolher uma otimização automática da imagem</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismos de imagem</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>Otimização automática da imagem</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>A otimização automática da imagem otimiza as suas imagens quanto a altas luzes, sombras e luminosidade.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>Pode escolher uma predefinição de otimização geral (“Auto”), com ou sem remoção da dominante de cor (CCR), adequada à maioria das utilizações, ou escolher no menu pendente abaixo uma das predefinições de otimização para situações típicas.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>Este Setup-Navrel guia-o na configuração de uma nova pasta ativa.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>Nos passos seguintes vai introduzir um nome e uma descrição para a pasta ativa. Vai especificar quatro pastas diferentes, que serão utilizadas como pasta de origem, pasta de destino, pasta de erros e pasta de arquivo.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>As imagens colocadas na pasta de origem são ajustadas automaticamente de acordo com as suas definições. Os ficheiros processados são movidos para a pasta de destino. Além disso, as imagens originais são movidas da pasta de origem para a pasta de arquivo como cópia de segurança. Os ficheiros que não possam ser processados sem erros são movidos para a pasta de erros.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>Por fim, vai escolher as ferramentas e definições de otimização que pretende aplicar às imagens.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Pasta de erros</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Pasta de arquivo</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>Clique para iniciar ou parar o processamento de ficheiros na pasta ativa correspondente</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>Estado de processamento da pasta ativa: em pausa, a monitorizar ou a processar</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nome da pasta ativa</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>Predefinição da pasta ativa</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>Prioridade da pasta ativa; as novas tarefas recebidas são agendadas de acordo com as prioridades das pastas ativas.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>Pasta de origem no sistema de ficheiros local onde os ficheiros recebidos são monitorizados. Este atributo é obrigatório.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>Pasta de destino no sistema de ficheiros local onde os ficheiros processados são guardados. Este atributo é obrigatório.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>Pasta de erros no sistema de ficheiros local para onde os ficheiros são movidos se o processamento falhar.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>Pasta de arquivo no sistema de ficheiros local para onde os ficheiros são movidos após um processamento com êxito.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;Ausente&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>A pasta ativa não é válida:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>Setup-Navrel da pasta ativa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>A pasta %1 não existe e não foi possível criá-la. Verifique se tem acesso de escrita à pasta e tente novamente, ou escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>A pasta de origem é a pasta que a pasta ativa monitoriza à procura de ficheiros recebidos.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>A pasta ativa utiliza quatro pastas %1diferentes%2. Especifique uma pasta de origem que a pasta ativa vai verificar à procura de imagens a processar. Várias pastas ativas podem monitorizar a mesma pasta de origem.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>Clique no ícone da pasta para selecionar uma pasta ou criar uma nova. Tem de escolher pastas diferentes como pasta de origem, de destino, de arquivo e de erros.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Primeiros passos para criar uma pasta ativa</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>Utilize o Setup-Navrel, que o guia passo a passo na criação de uma pasta ativa, ou </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: Prima o botão Adicionar para criar uma nova entrada de pasta ativa na tabela</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: Introduza um nome para a pasta ativa no campo &quot;Nome&quot;</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: opcional: Introduza uma descrição no campo &quot;Descrição&quot;</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: opcional: Prima o botão de atualizar e escolha uma definição de quadro</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (criada no Varnel) no menu &quot;Definições de quadro&quot;</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     ou</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     Abra os separadores CMS e Exportar para mais definições</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: opcional: Escolha uma prioridade no menu &quot;Prioridade&quot;</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: Crie e especifique as pastas de origem e de destino</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: Crie e especifique as pastas de erros e de arquivo</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: Prima o botão Guardar no canto inferior direito para criar a pasta ativa</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>Informação!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>A configuração mínima da nova pasta ativa está concluída. Há dois passos opcionais caso pretenda alterar o tipo de ficheiro ou o tamanho de saída. Se ignorar estas definições, o tipo de ficheiro, o tamanho de saída e a resolução mantêm-se. Termine a configuração da pasta ativa com o botão “Concluído”.</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfis</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>Passo 1 de 2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>Imprimir alvo neutro</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>Todos os alvos (predefinição)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Meios-tons</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Altas luzes</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfis</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Passo 2 de 2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>Ajustar perfil</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>Abrir imagem de exemplo</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfis</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>Nomes dos perfis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inativo</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>Desativar perfil</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>Ativar perfil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>Pretende mesmo eliminar os perfis ICC selecionados?</translation>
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
        <translation>Não foi possível eliminar alguns dos perfis selecionados!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>Carta de teste</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>Meio-tom</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>Altas luzes</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>Editor de perfis</translation>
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
        <translation>Guardar perfil ICC editado</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>Não foi possível guardar o perfil editado.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>O perfil não foi alterado.
Pretende mesmo sair da edição?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>Cancelado pelo utilizador</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Erro em FindFrame</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>Erro na pré-visualização</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>Erro em FindFrameIT8</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>Nenhum código de barras disponível</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>Tipo de alvo errado</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>Tipo de alvo IT8 errado!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>O código de barras detetado não corresponde ao tipo de alvo escolhido. Reinicie a calibração.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>Tipos de alvo diferentes</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>Tipo de alvo IT8 diferente!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>O código de barras detetado é diferente! Reinicie a calibração com alvos com o mesmo código de barras.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Erro na referência</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Erro na carta</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Erro na medição</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Erro na homogeneidade dos campos</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>Erro na linearidade da escala de cinzentos</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>Erro na homogeneidade média dos campos</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>Erro em CreateICC</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta-E demasiado grande</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Erro em SaveICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Erro em ActivateICC</translation>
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
        <translation>Todos os perfis (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>Alguns caracteres da entrada &quot;%1&quot; foram substituídos.
O resultado seria &quot;%2&quot;.
Concorda?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>Os caracteres permitidos são: letras normais maiúsculas e minúsculas, algarismos, _, ., +, -, &apos;espaço&apos;, ( e ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>Nome do perfil ICC demasiado longo</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>Escolha um nome de ficheiro com um máximo de 40 caracteres.
O nome escolhido &quot;%1&quot; tem %2 caracteres (incluindo a extensão).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>Este perfil ICC já existe!
Pretende substituí-lo?</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>Calibração IT8</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>ou</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Clique no botão &quot;Iniciar&quot;.</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Pré-digitalização</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>Localizar carta IT8</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>primeiro</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>terceiro</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>Zoom do %1 diapositivo</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>Clique no botão &apos;Iniciar&apos; para tentar novamente.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Ajuste o quadro de digitalização como mostrado.
Depois, clique no botão &quot;Iniciar&quot;.</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>Localizar orientação IT8</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>A ler código de barras</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>A procurar ficheiro de referência</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>Substitua a página atual do alvo de calibração pelo diapositivo %1 e clique no botão &quot;Iniciar&quot;.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Criar perfil ICC</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Concluído com êxito</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>o ficheiro termina antes da sua última linha</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;Nenhum&amp;#62;</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Formato de ficheiro</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>polegadas</translation>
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
        <translation>paica</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>ponto</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>píxel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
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
        <translation>Infravermelho</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Interno &lt;html&gt;&amp;#8594;&lt;/html&gt; Saída</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>Caminho da entrada</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>Caminho do interno</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>Caminho do cinzento</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Saída/impressora</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>Caminho da saída/impressora</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Percetual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Intenção de conversão</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incorporar perfil ICC</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Perfil a incorporar</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>Caminho do perfil a incorporar</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestão de cor</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Definições da imagem</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Meio-tom</translation>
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
        <translation>Limite de preto - vermelho</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>Limite de preto - verde</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>Limite de preto - azul</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>Limite de preto - ciano</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>Limite de preto - magenta</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>Limite de preto - amarelo</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>Limite de branco - vermelho</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>Limite de branco - verde</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>Limite de branco - azul</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>Limite de branco - ciano</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>Limite de branco - magenta</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>Limite de branco - amarelo</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>Mín. vermelho</translation>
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
        <translation>Mín. ciano</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>Mín. magenta</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>Mín. amarelo</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>Máx. vermelho</translation>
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
        <translation>Máx. ciano</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>Máx. magenta</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>Máx. amarelo</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compressão do espaço de cor</translation>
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
        <translation>Altas luzes</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Remoção da dominante de cor</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>mais claro</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>mais forte</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>mais fraco</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>mais baço</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>mais quente</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>mais frio</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>menos magenta</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>mais magenta</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>mais vermelho</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>mais ciano</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>mais azul-celeste</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>mais verde</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>mais azul</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>mais laranja</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>Nível do raio</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Largura das sombras</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite escuro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Sobrenitidez</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Nitidez escura</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Nitidez clara</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>Modo de correção</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Tamanho do defeito</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Deteção</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>Retícula (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>Manter texto</translation>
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
        <translation>Gama de saída</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>Brilho vermelho</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>Brilho verde</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>Brilho azul</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>Contraste vermelho</translation>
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
        <translation>Altas luzes vermelho</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>Altas luzes verde</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>Altas luzes azul</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>Meios-tons vermelho</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>Meios-tons verde</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>Meios-tons azul</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>Sombras vermelho</translation>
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
        <translation>Não é possível obter a lista de processos e filtros</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (camada %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (camada %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (camada %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Sombras suaves</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>Tipo de defeito</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>&apos;Processar todos os defeitos&apos;</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>&apos;Processar defeitos pretos&apos;</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>&apos;Processar defeitos brancos&apos;</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>Matriz de cor 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>Matriz de cor 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>Valores de luminância</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>Peso do azul</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>Peso do verde</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>Peso do vermelho</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>Pontos de base vermelho (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>Pontos de base verde (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>Pontos de base azul (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>Pontos de base ciano (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>Pontos de base magenta (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>Pontos de base amarelo (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>Pontos de base neutros (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>Pontos de base (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>Guardar... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>Não é possível abrir o ficheiro</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Não foi possível escrever o PDF.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>Guardar como imagem... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>Não foi possível obter o URL do vídeo</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>O Velmora não conseguiu obter o URL correto do vídeo de arranque.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Pode ver o vídeo em:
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
        <translation>Formato de ficheiro</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>Versão do formato de ficheiro</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>Identificador do serviço</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>Número do envelope</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>Prioridade do envelope</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>Hora de envio</translation>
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
        <translation>Versão ARM</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>Referência do tipo de objeto</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>Referência do atributo do objeto</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Nome do objeto</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>Estado de edição</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>Atualização editorial</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>Urgência</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>Referência do assunto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>Categoria suplementar</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>Identificador fixo</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>Código do local do conteúdo</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>Nome do local do conteúdo</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Data de publicação</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>Hora de publicação</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Data de expiração</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>Hora de expiração</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>Instruções especiais</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>Ação recomendada</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>Serviço de referência</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>Data de referência</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Número de referência</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>Hora de criação</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>Data de criação digital</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>Hora de criação digital</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>Programa de origem</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>Ciclo do objeto</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>Autoria</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>Cargo do autor</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>Sublocalização</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>Distrito/estado</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código do país</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>Nome do país</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>Referência da transmissão original</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>Aviso de direitos de autor</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>Resumo da legenda</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>Redator</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>Legenda rasterizada</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>Orientação da imagem</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>Identificador do idioma</translation>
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
        <translation>Gestor de trabalhos</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>Ações do trabalho</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Abrir trabalho</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Criar novo trabalho</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Guardar trabalho</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>Repor as definições do trabalho atual</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>Eliminar as entradas selecionadas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>Lista dos trabalhos carregados</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>Cancelar o processamento do trabalho atual</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>Cancelar o carregamento do trabalho</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>Cancelar a gravação do trabalho</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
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
        <translation>A carregar</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Para desativar esta ferramenta e fechar a caixa de diálogo, aguarde até o trabalho atual terminar ou cancele-o.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Desativar esta ferramenta e fechar a caixa de diálogo</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>Carregar um trabalho</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>Não há trabalhos para carregar</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>A analisar</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>A guardar</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>Trabalho atual:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>O Velmora não encontra o ficheiro!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>O Velmora não encontra todos os seus ficheiros!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Não remova nem mude o nome dos ficheiros depois de os adicionar ao gestor de trabalhos. Se mudou o nome ou removeu ficheiros, reverta as alterações e tente novamente, ou recomece.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>Todas as definições de filtros</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>Aplicar automatismos de imagem</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>Copiar as definições de dimensão da digitalização</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>Incluir caminho de saída</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>Incluir nome do ficheiro de saída</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>Incluir resolução</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>Deteção de quadros</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>Incluir orientação da imagem</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>Formato de cor e profundidade de bits</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>Extrair %1 Aplicar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>A aguardar</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>Selecionar e aplicar definições</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>Se ativado, esta definição de filtro será copiada</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>Não há filtros disponíveis</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>Se ativado, todos os filtros serão copiados</translation>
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
        <translation>Se ativado, o tipo de material fotográfico será copiado</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, o formato de cor e a profundidade de bits serão copiados</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, a deteção de quadros será aplicada depois de carregar a imagem</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, os automatismos de imagem serão aplicados depois de carregar/digitalizar a imagem</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, a orientação da imagem será copiada</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, as definições de dimensão da digitalização serão copiadas</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, as definições de resolução de digitalização serão copiadas</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, o caminho de saída será copiado</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>Se ativado, o nome do ficheiro de saída será copiado</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>Colar parâmetros do trabalho</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>Selecione pelo menos uma entrada de trabalho.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Quadro n.º</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden ligado:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Nenhuma ligação ao Taskwarden
estabelecida</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Monitorização iOS do gestor de trabalhos
desativada</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>A carregar perfis Tonaquist</translation>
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
        <translation>A ajuda do Velmora está disponível na ajuda online do programa (menu Ajuda).
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>Contacto do suporte: utilize o pedido de suporte no menu Ajuda do programa, que envia este ficheiro em anexo.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>Este ficheiro contém informações para a equipa de suporte. Pode eliminar qualquer parte que não queira partilhar antes de o enviar.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>Dimensões da imagem</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>Densitómetro</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> Pré-visualização</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> Definições</translation>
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
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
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
        <translation>Administração</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>Iniciar todas as pastas ativas</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>Parar todas as pastas ativas</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Abre o Setup-Navrel, que o guia passo a passo na criação de uma nova pasta ativa.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>Adicionar nova pasta ativa; anula a seleção da pasta ativa atual e limpa os seus atributos para introduzir novos valores.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>Remover as pastas ativas selecionadas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>Copiar as pastas ativas selecionadas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>Nome da pasta ativa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>Descrição da pasta ativa</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Escolha uma predefinição criada com o Velmora ou o RIR</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>Mostra uma descrição detalhada dos filtros administrados definidos pela definição de quadro.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>Atualize a lista de predefinições se tiver criado uma nova predefinição de definições</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>Prioridade da pasta ativa; as pastas ativas com prioridade mais alta são processadas antes das de prioridade mais baixa</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>Pasta de origem que a pasta ativa deve monitorizar à procura de ficheiros recebidos</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>Pasta de destino onde a pasta ativa deve guardar os ficheiros processados</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>Pasta de erros</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>Pasta de erros para onde a pasta ativa deve mover o ficheiro original se o processamento falhar</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>Pasta de arquivo</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>Pasta de arquivo para onde a pasta ativa deve mover os ficheiros originais após o processamento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>Guardar os atributos alterados na pasta ativa</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>Perfil de entrada predefinido</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>Preferir incorporado</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>Espaço de trabalho</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>Perfil de saída</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>Intenção de conversão</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>Automatismos de imagem</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>Deteção de quadros</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>Mudar o nome do ficheiro para:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>Limitar o tamanho do ficheiro</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>Especificar a resolução de saída</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Alterar a altura das linhas para miniaturas maiores</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Criar, modificar ou eliminar pastas ativas</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Ver os processos das pastas ativas em execução</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>Ver os processos das pastas ativas concluídos</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Alterar as preferências da aplicação Kelvara</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>não especificado</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Percetual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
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
        <translation>Foi encontrada uma nova definição de quadro!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>Foram encontradas %1 novas definições de quadro!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>Não foram encontradas novas definições de quadro e nenhuma definição existente foi eliminada!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>Foi removida uma definição de quadro!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>Foram removidas %1 definições de quadro.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>Definições de quadro recarregadas!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>Oculta a parte inferior da janela que contém os atributos detalhados da pasta ativa selecionada.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>Mostra a parte inferior da janela que contém os atributos detalhados da pasta ativa selecionada.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Selecione um idioma</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>Se ativado, a pasta ativa continua em execução mesmo que a interface do utilizador seja fechada. A interface pode ser reaberta clicando no ícone da pasta ativa na área de notificação.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>Se ativado, a pasta ativa é iniciada automaticamente quando o computador arranca</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>Duração da animação</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Define a velocidade de animação dos painéis. O cursor ajusta a duração da animação entre 1 segundo (lenta) e 0 segundos (rápida, sem animação).</translation>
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
        <translation>Define a velocidade de animação de vários elementos da interface do utilizador. O cursor ajusta a duração da animação entre 1 segundo (lenta) e 0 segundos (rápida, sem animação).</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>Manter entradas antigas na base de dados</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>Número de dias durante os quais as entradas antigas de ficheiros processados são mantidas na base de dados. Um valor de 0 significa que as entradas são mantidas para sempre.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>durante </translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>para sempre</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Número de dias durante os quais as entradas antigas de ficheiros processados são mantidas na base de dados.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>Começar a processar ficheiros ordenados por</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>Quando uma pasta ativa é iniciada, analisa a sua pasta de origem. Consoante o valor escolhido no menu, a lista de ficheiros de imagem atuais é ordenada e depois processada.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>Definir a aplicação para ver imagens</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>Selecione uma aplicação para ver ficheiros de imagem; caso contrário, será utilizado o visualizador de imagens predefinido.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;Visualizador de imagens predefinido&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>Abrir uma caixa de diálogo para escolher uma aplicação</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>Clique para abrir o visualizador de imagens configurado</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>Testar com imagem</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>Remover as definições de quadro selecionadas</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>Eliminar as definições de quadro marcadas</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>Selecionar a definição de quadro a eliminar</translation>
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
        <translation>...máscara em curso </translation>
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
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;Nova máscara poligonal&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;Nova máscara de traçado&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;Nova máscara de pincel&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;Editar&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;Inverter&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;Mover&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;Adicionar&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;Subtrair&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;Eliminar&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;Nenhuma ação&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>Sem ligação ao servidor</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>Não é possível abrir o vídeo. O ficheiro de vídeo não foi encontrado no disco. O Velmora não tem permissão para transferir o ficheiro.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>Minimizar esta ferramenta para mostrar apenas uma entrada</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>Repor o tamanho anterior à minimização da janela desta ferramenta</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>Desativar esta ferramenta e fechar a caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Pedido de suporte do Velmora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Introduza uma breve descrição do seu problema e clique em &quot;Enviar pedido&quot;.&lt;/p&gt;&lt;p&gt;As suas preferências e dados de registo são anexados para a análise do suporte. Todos os dados são transmitidos através de uma ligação encriptada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Seleção de idioma:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>Endereço de e-mail: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>Confirmar endereço de e-mail: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>Número do pedido (opcional): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>Descreva aqui o seu problema: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>Repor preferências</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Enviar pedido</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>Falha ao transferir os dados</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduza um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>Confirme o seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>Introduza um número de pedido válido ou descreva o seu problema no campo de texto correspondente.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>Introduza um número de pedido válido ou deixe este campo em branco.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>Não foram encontrados os ficheiros de registo e de preferências! Contacte a nossa equipa de suporte.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>O Velmora não conseguiu abrir o ficheiro de arquivo das preferências. Contacte a nossa equipa de suporte.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>O Velmora não conseguiu transferir os dados necessários.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>Contacte a nossa equipa de suporte se esta mensagem de erro voltar a aparecer.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>Dados transmitidos com êxito</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>O Velmora transmitiu com êxito os dados necessários.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>Pode fechar esta caixa de diálogo.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>Ocorreu um erro SSL</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>O Velmora não conseguiu estabelecer uma ligação segura
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>ao servidor. Ocorreram os seguintes
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>erros SSL:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>Campo de texto para a descrição da imagem</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>Autor da legenda:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>Campo de texto para o nome do autor dos dados IPTC</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>Campo de texto para o título da imagem</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>Instruções especiais:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>Campo de texto para instruções especiais</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>Autoria:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>Campo de texto para o nome do autor da imagem</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>Cargo do autor:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>Campo de texto para o título que o autor deu à imagem</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>Campo de texto para os créditos, normalmente o fotógrafo e a agência fotográfica</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>Campo de texto para o primeiro editor desta imagem</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nome do objeto:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>Campo de texto para o nome formal desta imagem, muitas vezes o nome do ficheiro</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>Data de criação:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>Selecionar a data de criação</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Cidade:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>Campo de texto para a cidade de criação</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>Distrito/estado:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>Campo de texto para o distrito ou estado de criação</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>Campo de texto para o país de criação</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>Referência da transmissão original:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>Campo de texto para o local a partir do qual a imagem foi originalmente transmitida</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>Aviso de direitos de autor:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>Campo de texto para avisos de direitos de autor, como o ano, proteção total ou parcial, nome do titular dos direitos, etc.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Carregar ficheiro</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>Descrição da imagem</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>Selecionar &apos;hoje&apos; como data de criação</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>Escreva palavras-chave ou expressões-chave e prima Enter</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>Lista de palavras-chave que descrevem esta imagem</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>Adicionar nova palavra-chave</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>Selecione uma palavra-chave, escreva uma nova e clique neste botão para a substituir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>Eliminar a palavra-chave selecionada</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>Comprimento máximo atingido</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>Não foi possível guardar os valores IPTC.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>O ficheiro é demasiado grande para valores IPTC.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>O ficheiro não contém valores IPTC.</translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>Definir a qualidade da imagem; uma qualidade mais alta resulta num ficheiro maior</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Selecionar um fator de qualidade predefinido</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Fator de qualidade em percentagem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>Baseline (padrão)</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>Compressão JPEG padrão</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>Baseline (otimizado)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>Otimizar a compressão para um ficheiro pequeno; o ficheiro pode abrir um pouco mais devagar</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>Progressivo</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Otimizar a compressão para utilização na Web; o ficheiro pode ficar um pouco maior</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>Com perdas</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>Selecione o tipo de compressão</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>Selecione o tipo de compressão</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>Definir a compressão da imagem pela qualidade; uma qualidade mais alta resulta num ficheiro maior</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>Selecionar um fator de qualidade predefinido</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>Fator de qualidade em percentagem</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>Definir a compressão da imagem pela taxa de compressão; uma taxa menor resulta num ficheiro maior</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>Definir a compressão da imagem pelo tamanho do ficheiro; um ficheiro menor resulta em menor qualidade de imagem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>Tamanho de ficheiro estimado</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do ficheiro:</translation>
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
        <translation>A carregar</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>Definições do carregador</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>Posição atual:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>Número máximo de diapositivos:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>Carregador rotativo</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>Diapositivos a digitalizar</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>Digitalizar um número de diapositivos a partir da posição atual:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>Digitalizar da posição até ao fim do carregador:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>Digitalizar uma seleção de diapositivos (p. ex., 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>Digitalização de visão geral concluída</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>Impresso por</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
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
        <translation>Definições</translation>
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
        <translation>* A gestão de cor para &quot;Entrada -&gt; Interno&quot; está desativada!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* O perfil de entrada não está definido.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* Está a utilizar o perfil de entrada padrão. Otimize o resultado com uma calibração IT8 individual do scanner.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* O perfil interno não está definido.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* O perfil interno deve ser definido como AdobeRGB (1998).
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>Parece que as suas definições de gestão de cor não são as ideais para uma calibração da impressora.
Execute uma calibração IT8 do scanner e utilize o alvo IT8 do Velmora para originais opacos, para obter resultados ótimos.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>Verifique &quot;Preferências &gt; CMS&quot;: perfil de entrada, perfil interno e ColorMatching.
Mensagem de erro detalhada:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>Execute agora uma calibração IT8 do scanner ou verifique as definições de CMS, se já calibrou o scanner.
Clique em &quot;Ignorar&quot; para manter as definições atuais.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>Calibrar o scanner</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>Digitalizar novamente?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>Clique no botão &quot;Iniciar&quot;.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>Ajuste o quadro de digitalização como mostrado.
Depois, clique no botão &quot;Iniciar&quot;.</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Pré-digitalização</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>Localizar carta de calibração</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>A obter a imagem de pré-visualização</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>Localizar orientação da carta de calibração</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>A procurar ficheiro de referência</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>A medir os campos</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>Digitalização &amp; pré-processamento concluídos com êxito.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>Criar perfil ICC</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>A criação do perfil terminou; o perfil está a ser guardado.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Concluído com êxito</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>Alvo de criação de perfis não encontrado! Coloque um alvo de criação de perfis válido no vidro do scanner!</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>O novo perfil ICC da impressora foi criado e guardado com êxito.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>O perfil criado não foi guardado.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
Clique em &quot;Concluir&quot; para sair desta caixa de diálogo.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>Os dados digitalizados e medidos ainda não foram processados. Pretende mesmo sair sem criar um perfil ICC?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>Alvo não encontrado e cancelado pelo utilizador.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>A medição não corresponde ao resultado esperado. Verifique a tampa da unidade de transparências e a tampa do scanner e tente novamente.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>Erro durante a pré-digitalização.
Feche o PrinterProfilingNavrel e certifique-se de que o scanner está corretamente ligado antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>Erro em FindFrame</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>Erro ao obter a pré-visualização</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>Erro em FindFrame PC</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>Erro na referência</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>Erro na carta</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>Erro na medição</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>Erro na homogeneidade dos campos</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>Erro ao criar o perfil.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Êxito</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>A calibração da impressora foi bem-sucedida com um DeltaE médio de </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation> e um DeltaE máximo de </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>O DeltaE era demasiado grande ou negativo (médio ou máximo).</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>A guardar o perfil ICC</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>Erro em ActivateICC</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>Erro em SaveICC</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>Uma verificação prévia dos campos de cor medidos não corresponde ao resultado esperado.
Coloque uma ou mais folhas em branco do papel utilizado para imprimir o alvo no vidro do scanner, por trás do alvo da impressora, para obter um fundo branco maior, e tente novamente.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
        <translation>Editor de perfis</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Navrel de perfis de impressora</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>Percetual</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>Colorimétrico rel.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>Colorimétrico abs.</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Desative a gestão de cor no controlador da impressora.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>Ative a gestão de cor no controlador da impressora.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>A enviar o trabalho para a impressora</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Impressão cancelada</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Mudar para o zoom 1:1 de alta qualidade; os ajustes são mostrados. Os efeitos de todos os filtros ativos são calculados para a imagem inteira em vez de apenas para a área visível. Ao mover o retângulo de navegação amarelo, o resultado aparece de imediato. Em imagens grandes este cálculo pode demorar algum tempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>Opção de pré-visualização automática a 100%</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>Carregar definições</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Eliminar definições</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>Guardar definições</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>Predefinições RwS</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>Guardar as definições atuais</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>Título das definições:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>está protegido pelo Velmora e não pode ser substituído. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>Já existe um conjunto de parâmetros com o nome selecionado. Substituir? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>Pretende mesmo remover esta definição?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>A remover o conjunto de parâmetros</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>O conjunto de parâmetros não pode ser removido porque é utilizado nas opções Routewise.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>Demasiadas palavras-passe erradas. A próxima tentativa é possível dentro de %n segundo.</numerusform>
            <numerusform>Demasiadas palavras-passe erradas. A próxima tentativa é possível dentro de %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>Reposição do software</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>Todos os ficheiros de definições do QV8 foram removidos.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>Não foi possível remover alguns ficheiros de definições do QV8.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>Carregar preferências</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>As preferências atuais serão substituídas.
Tem a certeza?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>Não foi possível carregar as preferências.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>Estas preferências não são suportadas nesta versão.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>Preferências carregadas com êxito.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>O ficheiro %1 foi recusado: %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>Pré-digitalização</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>A digitalizar a imagem</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>A digitalizar a imagem Deepstack</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>A digitalizar o infravermelho</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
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
        <translation>Antes de começar a utilizar a ferramenta de clonagem, defina uma área de origem mantendo premida a tecla </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> e clicando na janela de pré-visualização.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>Nenhuma origem de clonagem selecionada</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>Escolha outro nome para esta máscara.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>Nome da máscara:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>O nome introduzido não é um nome de máscara válido.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>O nome selecionado pertence a uma máscara QLRx e não pode ser substituído.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>O nome selecionado pertence a uma máscara iQLR e não pode ser substituído.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>O nome introduzido já está a ser utilizado pela máscara de outra ferramenta.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>O nome da máscara já existe!
Substituir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>O Velmora não encontra o ficheiro!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>O Velmora não encontra todos os seus ficheiros!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>Não remova nem mude o nome dos ficheiros depois de os adicionar ao gestor de trabalhos. Se mudou o nome ou removeu ficheiros, reverta as alterações e tente novamente, ou recomece.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>Não remova nem mude o nome dos ficheiros depois de os adicionar à área de pré-visualização. Se mudou o nome ou removeu ficheiros, reverta as alterações e tente novamente.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>Carregar o último trabalho guardado?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>Pretende carregar o último trabalho guardado?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Estado do scanner</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Foi pedida uma pré-visualização Deepstack,
mas não há imagens de entrada suficientes.

Pretende iniciar agora uma nova pré-digitalização?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>O quadro de digitalização que vai digitalizar excederá o tamanho de ficheiro recomendado.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>Pelo menos um dos quadros de digitalização que vai digitalizar excederá o tamanho de ficheiro recomendado.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>Continuar a digitalização</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>Pretende continuar a digitalizar?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>Esta ação pode causar problemas de memória que podem fazer falhar o Velmora e a aplicação anfitriã.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Aviso!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>Pasta não encontrada.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>Verifique o nome da pasta!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>Aviso: o caminho da pasta </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> é inválido</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>Aviso: o nome de ficheiro </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Estado do processo</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>Perdeu-se a ligação ao scanner.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>Verifique o cabo de dados e a alimentação.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>O scanner tem de ser calibrado.
Coloque a régua de calibração no scanner e comece de novo.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>Falha na ligação ao scanner.
Verifique o cabo USB.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>Retire a cobertura branca da tampa do scanner para digitalizar diapositivos ou tiras de película.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>Primeiro, insira o suporte de quadros. Depois prima o botão de digitalização ou de pré-visualização.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>Insira o suporte e comece de novo premindo a pré-digitalização.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>Falta o suporte!
Ao digitalizar em modo de transparência, utilize um dos suportes fornecidos com o scanner.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>Erro: falha ao verificar o estado.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>Erro: falha ao calibrar o scanner por tempo esgotado.</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>Digitalização em lote concluída com êxito.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>Falha na digitalização.
A película não foi encontrada.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>Falha na digitalização. Verifique o suporte de película e o material e tente novamente.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>Retire o suporte de película para a calibração do scanner.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;O Velmora requer determinadas condições de CMS para uma prova no ecrã válida. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Defina as seguintes informações nas preferências para obter um SoftProof da sua imagem:&lt;/p&gt;&lt;p&gt;* Entrada → Espaço de trabalho&lt;/p&gt;&lt;p&gt;* Espaço de trabalho → Monitor&lt;/p&gt;&lt;p&gt;* Espaço de trabalho → Saída&lt;/p&gt;&lt;p&gt;* Perfil de entrada&lt;/p&gt;&lt;p&gt;* Perfil de saída&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>Abrir preferências</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>A exposição automática ativada invalida a criação de perfil IT8 utilizada.&lt;br&gt;Além disso, a gestão de cor entre &quot;Entrada -&gt; Espaço de trabalho&quot; será desativada.</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>Ajustar o deslocamento da imagem para a esquerda</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>Ajustar o deslocamento da imagem para a direita</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>Falha na digitalização.
A película não foi encontrada ou a tira é demasiado longa (tamanho máximo: 6 imagens de 35 mm).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>Falha na digitalização.
A película não foi encontrada ou a aba traseira está fechada.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>Ocorreu um erro ao obter o estado do scanner.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>A cancelar a digitalização de visão geral</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>Calibração do CCD: falha ao remover o ficheiro existente 120WhiteCaliData.raw.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>Remova o ficheiro </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> manualmente.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>A calibração do scanner não foi bem-sucedida!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>Retire o suporte de película e repita a calibração (&quot;Ferramentas &gt; Calibrar CCD...&quot;).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>O scanner ligado requer uma calibração.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>Retire o suporte de película e clique no botão OK para iniciar a calibração automática.
Pode iniciar a calibração manualmente em &quot;Ferramentas &gt; Calibrar CCD...&quot;.</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>A carregar o suporte.
O Velmora 8 vai reiniciar agora.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>O ganho analógico foi</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>desativado.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>ativado.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>As alterações só serão refletidas corretamente na&lt;br&gt;pré-visualização após a próxima pré-digitalização.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>Pretende iniciar agora uma nova pré-digitalização?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>A pré-visualização atual é demasiado pequena para obter resultados ótimos!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>Considere ampliar e voltar a aplicar os automatismos de imagem.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>Insira um material válido e tente definir o material novamente.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>O canal adicional do ficheiro não é utilizado.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>Não foi possível abrir a imagem %1.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>Não há espaço suficiente no disco para os ficheiros temporários da imagem.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>Não há espaço suficiente no disco para os ficheiros temporários da imagem %1.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>Infravermelho não usado: sem marca de digitalização bruta</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>A imagem infravermelha do ficheiro não é usada: a sua nota do fabricante não marca o ficheiro como uma digitalização bruta deste programa, pelo que o seu diretório infravermelho pode conter qualquer coisa.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>A imagem %1 é demasiado grande para o espaço livre da pasta dos ficheiros temporários.</translation>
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
        <translation>Gradação</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>Correção global de cor</translation>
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
        <translation>Correção seletiva de cor</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>Máscara de nitidez</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>Ferramenta de clonagem</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>Remoção de retícula</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>Definições da imagem</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - Remoção de pó e riscos</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - Remoção de pó e riscos</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>Digitalizar o quadro ativo em todas as imagens do alimentador atual</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>Iniciar o processamento de todos os quadros</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>Não foi possível iniciar a digitalização.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>Um ou mais quadros de digitalização excedem as capacidades do scanner e serão ignorados na digitalização, a menos que reduza o tamanho ou a resolução de digitalização desses quadros.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>O quadro de digitalização excede as capacidades do scanner e não pode ser digitalizado, a menos que reduza o tamanho ou a resolução de digitalização.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>Limitar quadros de digitalização</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>Se ativado, os quadros de digitalização não podem ser desenhados maiores do que o scanner suporta.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>Modo de digitalização</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>Profundidade de cor</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>Rodar/inverter</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>Ajuste automático</translation>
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
        <translation>Scanner</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>Para utilizar a calibração da impressora, mude para o modo de digitalização de originais opacos.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Iniciar a calibração da impressora</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>Calibrar CCD...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>Conjunto de quadros</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>Carregar conjunto de quadros</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>Eliminar conjunto de quadros</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>Trabalhos</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>Carregar trabalho</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>Eliminar trabalho</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>Definições de quadro</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>Guardar definições de quadro</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>Carregar definições de quadro</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>Eliminar definições de quadro</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>Localizar quadros</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>Nenhum</translation>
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
        <translation>Inverter, espelhar ou rodar a pré-visualização</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>Rodar/inverter</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>Calib. IT8</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - Ficheiros de imagem</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>Selecione o tipo de material de imagem a processar</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fixar a focagem</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>Iniciar pré-visualização</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processar</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Iniciar processamento</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>Estado do processo</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>Estado do scanner</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Estado do scanner</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>Calibrar a lâmpada...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>A preparar uma digitalização aproximada para a exposição automática.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>Digitalização aproximada concluída.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>Sugestão para a focagem manual:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>Certifique-se de que seleciona um ponto de focagem com detalhes suficientes na imagem.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>Película APS</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>A ler as informações da imagem:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>Não foi possível abrir as seguintes imagens:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>As imagens DNG em bruto e as imagens DNG lineares com compressão com perdas não são suportadas. Converta-as para o formato DNG linear sem perdas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>RAW</source>
        <comment>Extension for output color formats if RIR RAW is activated; added to normal hdr-menu entry strings</comment>
        <translation>RAW</translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation>16 bits RIR</translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation>32 bits Quorra</translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation>48 bits RIR</translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation>64 bits Quorra</translation>
    </message>
    <message>
        <source>Refreshing preview...</source>
        <translation>A atualizar a pré-visualização...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Repor os valores predefinidos (tecla Shift + clique = eliminar todos os quadros)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>Guardar o conjunto de quadros atual</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>Título do conjunto de quadros:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>Já existe um conjunto de quadros com este nome. Substituir?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>Guardar o trabalho atual</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>Introduza um nome para o trabalho atual:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>Já existe um trabalho com este nome. Substituir?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>Guardar as definições de quadro atuais</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>Título da definição de quadro:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>Já existem definições de quadro com este nome. Substituir?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>Este nome não é válido.
Utilize apenas A-Z, a-z, 0-9 e _.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>Eliminar o conjunto de quadros?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>Eliminar o trabalho?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>Pretende mesmo eliminar este conjunto de quadros?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>Pretende mesmo eliminar este trabalho?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>Guardar o conjunto de quadros atual?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>Guardar o trabalho atual?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>Pretende guardar o conjunto de quadros atual?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>Pretende guardar o trabalho atual?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>Exportar a definição de quadro atual como predefinição da pasta ativa</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>Nome da predefinição da pasta ativa:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>Já existem definições do Kelvara com este nome. Substituir?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>Falha ao remover o ficheiro</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>A remoção do ficheiro existente %1 falhou com a mensagem de erro: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>O trabalho está vazio e não será guardado</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>Carregar trabalho</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>Eliminar trabalho</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>Eliminar todos os trabalhos</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>Este nome não é válido.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>Este nome não é válido.
Não utilize o carácter &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>Guardar o trabalho atual</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>Introduza um nome para o trabalho atual:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>Já existe um ficheiro de trabalho com este nome! Substituir?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>Não foi possível guardar o ficheiro de trabalho</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>Eliminar TODOS os trabalhos?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>Pretende mesmo eliminar TODOS os trabalhos guardados?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>Pretende guardar o trabalho atual antes de sair?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>O tamanho de ficheiro estimado em formato JPEG é superior a 5 MB.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Pretende continuar?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Pretende guardar o trabalho atual antes de mudar para o Routewise?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Mudar para o Routewise?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>Definiu o suporte de película correto e selecionou uma imagem da visão geral?</translation>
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
        <translation>Ostrel Navrel ativo. Clique aqui para desativar</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel inativo. Clique aqui para ativar</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise ativo. Clique aqui para desativar</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inativo. Clique aqui para ativar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Iniciar o Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Iniciar o Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - Voltar ao passo anterior</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel ativo&lt;/b&gt;: vai guiá-lo no processo de aquisição de imagens.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise ativo&lt;/b&gt;: vai guiá-lo no processo de aquisição de imagens.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Selecione o &lt;b&gt;modo de cor&lt;/b&gt; (profundidade de bits).</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>Selecione a &lt;b&gt;origem&lt;/b&gt;, a &lt;b&gt;tarefa&lt;/b&gt; e o &lt;b&gt;modo de cor&lt;/b&gt; (profundidade de bits).</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>Clique no botão &lt;b&gt;&quot;Iniciar&quot;&lt;/b&gt; ou prima &lt;b&gt;&quot;Enter&quot;&lt;/b&gt; para continuar.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Para sair do modo Ostrel Navrel, basta clicar no ícone azul &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; no canto superior esquerdo. Assim muda para a interface normal.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Para sair do modo Routewise, basta clicar no ícone azul &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; no canto superior esquerdo. Assim muda para a interface normal.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>Tutorial em vídeo</translation>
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
        <translation>Sem automatismo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - Continuar com o passo seguinte</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - Continuar com o passo seguinte</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>Fazer uma nova pré-digitalização?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>Alterou a geometria do quadro de digitalização depois de utilizar algumas ferramentas de filtro seguintes.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
Pretende repor as ferramentas de filtro seguintes?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Concluir o Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>Como alterou a resolução de digitalização, poderá ter de alterar os parâmetros dos filtros do passo atual.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

Pretende verificar os parâmetros com uma pré-visualização 1:1?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>A luz infravermelha não atravessa películas P/B com grande quantidade de halogeneto de prata. Nesse caso, o iQLR não funciona. Saiba mais:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (não voltar a avisar)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Anule as alterações com o botão &lt;b&gt;&quot;Repor&quot;&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;Selecione um segmento da imagem fazendo zoom a &lt;b&gt;100%&lt;/b&gt; para visualizar a intensidade do filtro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Clique em &lt;b&gt;&quot;Continuar&quot;&lt;/b&gt; ou prima &lt;b&gt;&quot;Enter&quot;&lt;/b&gt; para prosseguir.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Pré-visualização&lt;/b&gt; iniciada.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Pré-digitalização&lt;/b&gt; iniciada.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Processamento final&lt;/b&gt; iniciado.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;Processo de &lt;b&gt;digitalização final&lt;/b&gt; iniciado.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Resolução&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;Arraste as margens ou os cantos do quadro de digitalização vermelho para ajustar o tamanho.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; Selecione a resolução de digitalização.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; Selecione o formato de saída.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Selecione o fabricante, o tipo e a sensibilidade da película.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; A CCR (remoção da dominante de cor) está ativa; desmarque para a desativar.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; Ajuste com os cursores os valores de exposição e de tolerância (limiar da máscara laranja).</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Pipeta neutra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; A correção de imagem com a pipeta neutra já foi aplicada. Clique no botão da ferramenta para a aplicar novamente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Depois de o zoom ser ajustado ao quadro de digitalização selecionado, a pipeta neutra será aplicada.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  Selecione a ferramenta pipeta neutra e clique numa área da imagem que tenha uma dominante de cor mas deva ser cinzento neutro.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correção automática&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; A correção automática da imagem já foi aplicada. Clique no botão da ferramenta para a aplicar novamente.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; Depois de o zoom ser ajustado ao quadro de digitalização selecionado, a correção automática da imagem será aplicada.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; A correção automática da imagem foi aplicada.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Histograma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; Depois de o zoom ser ajustado ao quadro de digitalização selecionado, defina os pontos de sombras, altas luzes e meios-tons com o cursor por baixo do gráfico.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;Defina os pontos de sombras, altas luzes e meios-tons com o cursor por baixo do gráfico.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Gradação&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;Os pontos pretos do gráfico podem ser movidos para modificar a curva.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;Os cursores podem ser utilizados para modificar os meios-tons e o contraste.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Aviso:&lt;/b&gt; os ajustes devem ser feitos com cuidado. Movimentos bruscos podem afetar drasticamente a imagem.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correção global de cor (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;Mova o ponto preto no círculo de cor ou clique num dos campos de cor fora do círculo para fazer correções globais de cor.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Correção seletiva de cor (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Restaure a intensidade da cor em toda a imagem com o botão KVL ou com o cursor abaixo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Substitua, sature ou dessature cores individuais.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;Dessature as cores fora do círculo movendo-as para dentro.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;Sature ou substitua qualquer cor clicando nela na imagem.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; Mova a cor do centro do círculo em direção à cor pretendida fora do círculo.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Controle a tonalidade, a saturação e a luminosidade com os cursores verticais.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;Ajuste a luminosidade de qualquer cor (ou do seu tom de cinzento) com o respetivo cursor vertical.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; Revela mais detalhes nas áreas escuras, mantendo os detalhes das altas luzes.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; Controle a intensidade e o tamanho do efeito com os cursores.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Máscara de nitidez (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; Utilize os cursores para ajustar a intensidade, o raio e o limiar da nitidez.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Remoção de retícula&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;A remoção de retícula reconhece e elimina a retícula utilizada na impressão da imagem ou do documento.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Ative para eliminar a retícula.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;Desative para manter a retícula.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;Aumenta a gama dinâmica do scanner e reduz o ruído digital da imagem.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;Esta ferramenta está automaticamente &lt;b&gt;ligada&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Desative o Deepstack clicando no botão da barra de ferramentas acima da imagem.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin infravermelho (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;Selecione uma opção no menu pendente e utilize o respetivo cursor para definir os ajustes.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;Selecione uma opção no menu pendente e utilize o respetivo cursor para definir os ajustes.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Ficheiro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;Selecione no menu pendente o formato do ficheiro resultante.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;Atribua-lhe um nome e selecione o caminho onde será guardado.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>Nenhuma impressora predefinida encontrada.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>Sem IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>Lamentamos, mas este formato de ficheiro não permite etiquetas IPTC.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>Não foi possível iniciar o modo de arquivo único!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>Algumas definições dos ficheiros RIR Raw não puderam ser reproduzidas no seu sistema. Verifique os detalhes abaixo.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>O ficheiro de trabalho de %1 está danificado ou incompleto. Foi carregado o que se pôde ler: %2 fotogramas.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>Estas imagens do trabalho %1 não estão neste computador; os respetivos fotogramas não foram carregados:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>um DNG de um tipo que não pode ser aberto</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Cinzento-escuro</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>Escolher cor própria</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>Mova o rato sobre a</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>área de pré-visualização para</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>selecionar a área a ampliar ou prima</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>a tecla &quot;Escape&quot; para cancelar.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>A detetar as margens da imagem</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>digitalização para impressão</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>Em fila</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>Retirado da fila</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>A ler</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erro de E/S</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>Erro de filtro</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>A processar...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>A guardar</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>Não guardado com êxito</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>Só um scanner pode fazer uma segunda exposição; desligue a exposição múltipla para esta imagem.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>Mostrar em %1</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>Erro de</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>Sem nome (possivelmente danificado)</translation>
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
        <translation>Seleção de perfil</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>Nenhum perfil incorporado encontrado. Selecione um.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Perfis:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>Digitalização em bruto</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>Apresentação: definida pelo utilizador</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>Correção rápida: melhoria automática</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>Correção rápida: exposição +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>Correção rápida: exposição +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>Correção rápida: exposição -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>Correção rápida: exposição -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>Correção rápida: proteger altas luzes</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>Correção rápida: detalhes nas sombras</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>Reparação: fotografia escura</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>Reparação: remover dominante de cor</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>Reparação: remover dominante de cor forte</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>Reparação: remover pó &amp; riscos</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>Reparação: remover grão e ruído</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>Cor: restauro da cor</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>Cor: cor para preto e branco</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>Cor: intensidade</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>P&amp;B: filtro vermelho</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>P&amp;B: filtro verde</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>P&amp;B: filtro azul</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>P&amp;B: filtro amarelo</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>P&amp;B: filtro laranja</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Digitalizações Ostrel</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>Sem automatismo</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>Apresentação: TV padrão</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>Apresentação: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>Apresentação: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>E-mail: tamanho muito pequeno</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>E-mail: tamanho pequeno</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>E-mail: tamanho médio</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>E-mail: tamanho grande</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>E-mail: tamanho muito grande</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>Remover retícula: jornal</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>Remover retícula: revista</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>Remover retícula: impressão artística</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>Editar: edição rápida</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>Editar: edição extensa</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>Impresso</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>Fotografia</translation>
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
        <translation>Diapositivo</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>Origem desconhecida</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>Selecionar ficheiro de referência</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>Ficheiros de referência</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>O valor de renameType indicado (%1) está fora dos limites (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>O valor de startIndex indicado (%1) está fora dos limites (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>O valor de baseName indicado (%1) não é um nome de ficheiro válido</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>A aguardar</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>A preparar</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>A detetar as margens da imagem</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>A guardar</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>A copiar</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>A criar miniatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>A cancelar</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>A aguardar: o ficheiro está vazio</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>Pasta ativa</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>Detetado às</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>Pastas ativas e respetivo conteúdo</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>Caminho da pasta ativa</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>Estado do processo</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>Número atual de ficheiros nesta pasta ativa</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>Tamanho do ficheiro de imagem original</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>Hora em que este ficheiro de imagem foi adicionado à fila de processamento</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>Execução de arquivo</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>Comando de arquivo único</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden ligado:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Nenhuma ligação ao Taskwarden
estabelecida</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>Monitorização iOS do gestor de trabalhos
desativada</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espaço livre em disco:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>Execuções de arquivo possíveis:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>Iniciar a próxima execução de arquivo.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>Parar a execução de arquivo atual.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>Execução de arquivo parada pelo utilizador!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>Execução de arquivo cancelada devido a um erro externo.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>Execução de arquivo concluída.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>A iniciar %1x pré-digitalização</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>A aguardar que os dados de pré-digitalização em alta resolução sejam guardados.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>Iniciar a deteção de quadros:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>Iniciar a criação de %1 quadro(s)</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>Quadros encontrados: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>Digitalizar e processar o quadro %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>O(s) último(s) %1 ficheiro(s) criado(s) será(ão) eliminado(s)! Continuar?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>Escreva a palavra-passe + ENTER ou ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>Introduza a palavra-passe e prima ENTER para confirmar ou prima ESC para cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>A palavra-passe introduzida não está correta!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>O trabalho de arquivo atual está em execução!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>Pare a execução de arquivo atual antes de sair da aplicação!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>Nem todos os processos da execução de arquivo atual terminaram!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>Aguarde até terminar!</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Data e hora em que a imagem foi finalmente criada</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Para ver a imagem processada, clique no símbolo do olho e esta abrirá no visualizador de imagens do sistema. Também pode clicar com o botão direito numa entrada da lista e selecionar o item de menu correspondente.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Altere o tamanho da imagem de pré-visualização com o cursor na parte inferior</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Nome do ficheiro de imagem processado</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Tamanho do ficheiro de imagem processado</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>Mostrar em %1</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>Clique no símbolo %1 para a abrir. Também pode clicar com o botão direito numa entrada da lista e selecionar o item de menu correspondente.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Caminho da pasta onde a imagem processada foi guardada</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Data e hora em que a ação foi iniciada</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Estado da ação. Para ver a imagem processada, clique no símbolo do olho e esta abrirá no visualizador de imagens do sistema. Também pode clicar com o botão direito numa entrada da lista e selecionar o item de menu correspondente.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Informações detalhadas sobre a ação</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>Informações sobre o progresso da ação</translation>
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
        <translation>Remoção de retícula</translation>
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
        <translation>Gradação MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradação</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>Correção global de cor</translation>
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
        <translation>Ferramenta de clonagem</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>Filtro desconhecido</translation>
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
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>Definir o ponto de focagem (clique na pré-visualização grande)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>Atualizar a pré-visualização para o valor de focagem atual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>Iniciar o procedimento de focagem automática no scanner (pode demorar alguns segundos)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>Manter alterações</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>Sair da caixa de diálogo sem alterações</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>Pré-visualização da focagem</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>Pré-visualização do valor de focagem anterior</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>Valor de focagem anterior</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>Ajustar o valor de focagem atual</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>Pré-visualização do valor de focagem atual</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>Valor de focagem atual</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>O scanner está a procurar a distância focal ideal</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>Definir o valor da tonalidade</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>Definir o valor da saturação</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>Definir o valor da luminância</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>Depois de premir este botão, pode procurar atualizações do software.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>Repõe todas as preferências gerais; as suas alterações serão perdidas.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> Reposição do software </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>Aviso: repõe o software e elimina as suas preferências, incluindo as definições guardadas</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>Se marcar esta opção, as preferências específicas do scanner serão eliminadas quando continuar a trabalhar com o scanner. As suas alterações serão perdidas.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>Remover as preferências do scanner</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>Marque para repor as preferências de fábrica</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>As preferências exportadas podem ser recarregadas na caixa de diálogo de serviço.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Carregar preferências</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>Ative para tornar o software Velmora visível para as aplicações Taskwarden na mesma rede Wi-Fi.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>Introduza um código PIN de quatro algarismos. Utilize apenas algarismos.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>Ver o ficheiro de registo.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>Abrir o ficheiro de registo</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>Trabalhos</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>Selecionar os trabalhos a carregar</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>Selecionar todos os trabalhos</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>Nenhum trabalho guardado</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>Marque a caixa de verificação para carregar a sessão. Arraste um item para alterar a ordem das sessões a carregar.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>Eliminar os trabalhos selecionados</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>Clique no botão para limpar o campo de texto</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>o endereço %1 não é permitido</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>nenhuma resposta em %1 segundos</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>Escolha o método de atualização para esta versão:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>Instalar a atualização automaticamente </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>Transferir as atualizações, mas deixar-me escolher quando as instalar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Caro utilizador do Velmora, </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>A carregar conteúdo da Internet...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>Se esta mensagem se mantiver, há um problema com a ligação</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>à Internet e/ou com as definições da firewall.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>Procurar novas atualizações automaticamente</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>em cada arranque</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>diariamente</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanalmente</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensalmente</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Notas de versão&lt;/title&gt;&lt;/head&gt;&lt;body&gt;A carregar as notas de versão. Aguarde...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>Não foi possível carregar as notas de versão.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Está disponível gratuitamente uma nova versão do Velmora!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>Tamanhos da atualização para %1 ficheiros: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>Versão instalada atualmente: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>Nova versão: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>Data de lançamento: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>De momento não há atualizações disponíveis!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>Selecionar pasta:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>O Kelvara está em execução; a atualização automática falhará se o Kelvara não for parado! Pretende pará-lo automaticamente?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>A encerrar o Kelvara...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>Todos os %1 instaladores serão executados automaticamente após a transferência.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>Execute manualmente todos os %1 instaladores depois de a transferência terminar.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>Nota: transferência de vários ficheiros!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Para atualizar o Velmora é necessário transferir instaladores de atualização individuais para scanners ligados de diferentes classes de modelo.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>a pasta de transferência não existe</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>A transferir %1 %2 de %3 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>O ficheiro transferido %1 não corresponde à soma de verificação publicada e não foi mantido.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>Não foi possível abrir %1 para escrever %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>A atualização não foi instalada: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>não está configurada nenhuma chave de atualização.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: os seus parâmetros contêm um carácter de controlo.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>não foi transferido nenhum instalador.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>não foi possível iniciar o instalador.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>Não está configurada nenhuma chave de atualização: não é possível transferir a atualização.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>O ficheiro transferido %1 não foi mantido: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>A atualização refere um ficheiro que não está guardado: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: o ficheiro foi alterado após a transferência.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Não foi possível contactar o servidor de atualizações (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>Verifique a ligação à Internet e a configuração da firewall e tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>Cancelar. Mantenha &lt;ALT&gt; premido para cancelar todas as digitalizações pendentes</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abrir ficheiro de imagem</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>Carregamento concluído</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>A processar o filtro</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>O gestor de trabalhos do Velmora foi cancelado.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>O gestor de trabalhos do Velmora concluiu todas as tarefas. Duração: %1h %2m %3s.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>Ícones de tamanho normal</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>Ícones de tamanho médio</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>Ícones pequenos</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>Texto visível</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>Texto não visível</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>A transferir dados...</translation>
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
        <translation>Não foi possível obter o URL do vídeo</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>O Velmora não conseguiu obter o URL correto
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>do vídeo de arranque.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Erro ao reproduzir o vídeo de arranque do Velmora</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>O Velmora não conseguiu reproduzir o vídeo de arranque.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>Isto pode ter várias causas. Talvez a ligação ao servidor de vídeo tenha falhado.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>Pode ver o vídeo em:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>Mudar de conta de utilizador</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>Repor as definições da conta atual e iniciar sessão com outros dados de utilizador</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>A imagem será redimensionada para 1024 px.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>A imagem será redimensionada para 1920 px.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>A imagem será carregada no tamanho real definido na caixa de diálogo &quot;Dimensões da imagem&quot;.</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Pedir suporte online</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>Sem ligação ao servidor</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>O suporte online está desativado. Contacte o administrador do sistema.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Suporte online do Velmora</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>Patentes</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Definições do Taskwarden: permite monitorizar o gestor de trabalhos no seu dispositivo iOS (requer a aplicação Taskwarden).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> Por motivos de segurança, pode definir um código PIN de quatro algarismos.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>O Bonjour não está instalado</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>O Bonjour não está instalado neste computador. Instale o Bonjour para utilizar o Taskwarden.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>Carregar preferências</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>Preferências QV (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora e Routewise são marcas da Quillmoor Labs.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>nenhuma registada</translation>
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
        <translation>Bem-vindo ao Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Conceito Routewise</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Conceito Routewise</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>Caixa de diálogo de serviço</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Funções exclusivas do Velmora</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Reproduzir o vídeo de introdução do Velmora 8</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>O Routewise guia cada digitalização desde a primeira pré-digitalização até ao ficheiro arquivado: sugere as definições de cada quadro, guarda-as com o quadro e volta a aplicá-las em cada execução posterior, para que um rolo inteiro receba o mesmo cuidado que a primeira fotografia.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Reproduzir o vídeo de introdução do Velmora 8 Routewise</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Origem da imagem</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>Selecionar a origem da imagem</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Seleção de idioma</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



Iniciar</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Iniciar o Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>Pasta atual</translation>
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
        <translation>Deslocar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Deslocar para a direita</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>Abre uma caixa de diálogo para adicionar pastas à lista inferior. As pastas também podem ser adicionadas arrastando-as (drag&amp;drop) para a área das miniaturas.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>Remover pastas da lista inferior</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Remover pasta</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>Selecione uma pasta a adicionar</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>Recriar as miniaturas selecionadas</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>Mudar o nome do ficheiro selecionado</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>Adicionar as imagens selecionadas ao gestor de trabalhos</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Repor os dados RAW Quorra</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Repor os dados RAW RIR</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>Classificação / etiqueta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>Dimensões</translation>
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
        <translation>Tipo de ficheiro</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>Tipo RIR</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>Número de ficheiros: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>Calibração IT8 concluída</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>Clique para fechar a caixa de diálogo e guardar o perfil ICC.</translation>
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
        <translation>Depois</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>Clique e mantenha premido para mostrar o ponto preto</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>Clique e mantenha premido para mostrar o ponto branco</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>Clique para definir o ponto preto</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>Clique para definir o ponto branco</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>Alternar entre a pré-visualização PixelZoom e OutputRotation</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>Rodar a moldura de digitalização 90° no sentido horário</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>Espelhar a moldura de digitalização horizontalmente</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>Espelhar a moldura de digitalização verticalmente</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>Amostra de cor</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>Posição do ponto de medição</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>Selecionar a unidade de medida</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegadas</translation>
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
        <translation>paica</translation>
    </message>
    <message>
        <source>point</source>
        <translation>ponto</translation>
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
        <translation>Selecionar a precisão da profundidade de bits apresentada</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>Selecionar o raio do amostrador</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>Selecionar o modo de cor</translation>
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
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>Selecionar o ponto de medição</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Mudar para o zoom normal; os ajustes não são visíveis</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Mudar para o zoom 100%; os ajustes são visíveis</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Sem pré-visualização</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Selecionar uma predefinição</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>Manter texto (jornal)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>Manter texto (revista)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>Retícula (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>Selecionar o tipo e a lineatura da retícula</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>Jornal (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>Revista (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>Impressão artística (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>Definir a lineatura em linhas por polegada</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>Definir o nível de suavidade</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>Valor de suavidade</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>Definir o limiar do filtro Manter texto; valores mais altos mantêm mais texto, mas removem menos retícula</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconhecimento de texto</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>Definir o valor de saturação que afeta o filtro Manter texto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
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
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>Definir o nome do ficheiro</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Selecionar um formato de ficheiro</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configurar as opções do formato</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opç.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Definir o caminho da pasta</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Selecione uma pasta para guardar as digitalizações</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>Editar as informações IPTC</translation>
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
        <translation>Selecionar um formato de saída</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>Selecionar o formato vertical</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>Selecionar o formato horizontal</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Selecionar uma predefinição de resolução</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Definir a resolução</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Selecionar a unidade de resolução</translation>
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
        <translation>Definir a resolução de saída</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>Bloquear o tamanho de saída</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Resolução de digitalização</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>Resolução de digitalização de saída</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Abre um exemplo no navegador Web</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Mostrar exemplo no navegador Web  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>Ajustar o quadro de digitalização ao formato de saída selecionado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>Definir a largura de entrada</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>Definir a altura de entrada</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>Definir o fator de zoom da largura</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>Definir o fator de zoom da altura</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>Manter píxeis quadrados</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>Bloquear a largura de saída</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>Bloquear a altura de saída</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>Definir a largura de saída</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>Definir a altura de saída</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>Selecionar a unidade da largura</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>Abrir/fechar a caixa de diálogo das dimensões</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Repor os valores predefinidos (tecla Shift + clique = eliminar todos os quadros)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>Corrigir todos os tons</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>Corrigir 1/4 de tom (de 12,5 a 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>Corrigir meios-tons (de 25 a 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>Corrigir 3/4 de tom (de 50 a 87,5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>Mova o ponto preto para definir a correção global de cor. Para correções cuidadosas, clique numa das cores do círculo exterior</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>Eixo ciano &lt;---&gt; vermelho</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>Eixo magenta &lt;---&gt; verde</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>Eixo amarelo &lt;---&gt; azul</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>Repor a correção do(s) tom(ns) atual(ais) (tecla Alt + clique = repor tudo)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>Repor os valores predefinidos (tecla Shift + clique = eliminar todos os quadros)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>Mostrar/ocultar o histograma de saída</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Selecionar o tipo de histograma</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>Histograma de saída</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>Modo de cor: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Apenas este canal</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>Ajuste a curva movendo os pontos preenchidos</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>Campo de entrada para o valor de 0 %</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>Campo de entrada para o valor de 12,5 %</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>Campo de entrada para o valor de 25 %</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>Campo de entrada para o valor de 37,5 %</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>Campo de entrada para o valor de 50 %</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>Campo de entrada para o valor de 62,5 %</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>Campo de entrada para o valor de 75 %</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>Campo de entrada para o valor de 87,5 %</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>Campo de entrada para o valor de 100 %</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>Definir os valores dos meios-tons (brilho efetivo)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>Meio-tom</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>Meios-tons: (N) normal ou (L) logarítmico</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>Definir o valor do contraste</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>Definir as altas luzes (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Altas luzes</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>Definir as sombras (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>Definir o brilho</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Repor a correção do(s) canal(ais) atual(ais) (tecla Alt + clique = repor tudo)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>Alternar entre o histograma de entrada e o de saída</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Selecionar o modo de cor: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>Apenas este canal</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>Selecionar o tipo de histograma</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>Fator de zoom do histograma</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>O histograma de entrada representa atualmente uma pré-visualização reduzida da imagem.
Clique neste botão para preparar e mostrar o histograma da imagem em tamanho real.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>Definir sombras, meios-tons e altas luzes</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>Visualização: (N) normal ou (L) logarítmica</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>Valor de cinzento</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>Meios-tons: (N) normal ou (L) logarítmico</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>Valor dos meios-tons</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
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
        <translation>Ajustar os valores mínimos e máximos das altas luzes e das sombras</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>Ajustar a compressão mínima e máxima do espaço de cor</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>Compressão mínima do espaço de cor</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>Compressão do espaço de cor</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>Compressão máxima do espaço de cor</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Ativar/desativar a remoção da dominante de cor</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Remoção da dominante de cor</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>Grau de remoção da dominante de cor (aciona a função de ajuste automático da imagem)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>Grau de remoção da dominante de cor em percentagem (apenas se a função de ajuste automático da imagem tiver sido utilizada)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>Repor a correção do(s) canal(ais) atual(ais) (tecla Alt + clique = repor tudo)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Mudar para o zoom normal; os ajustes não são visíveis</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>Zoom a 100%, mostrar os ajustes na pré-visualização</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Selecionar o tipo de visualização</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrigir</translation>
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
        <translation>Deteção</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Definir a sensibilidade de deteção</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>Tamanho do defeito</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Definir o tamanho dos artefactos a reconhecer como defeitos</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>Ajustar o tamanho da marcação de defeitos para avaliar melhor a deteção de defeitos iQLR.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>Usar desvio manual</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>O Velmora alinha automaticamente as digitalizações normal e de infravermelhos. Se esta caixa estiver assinalada, o desvio do alinhamento é definido manualmente com os cursores abaixo.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>Este cursor ajusta o desvio horizontal do alinhamento da digitalização de infravermelhos: valores negativos para a esquerda, valores positivos para a direita.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>Este cursor ajusta o desvio vertical do alinhamento da digitalização de infravermelhos: valores negativos para cima, valores positivos para baixo.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Definir o tamanho da borracha</translation>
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
        <translation>Definições de filtros</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>Mostrar/ocultar definições de filtros</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>Mostrar/ocultar definições avançadas</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>Definições de dimensão da digitalização</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>Aplicar à seleção</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>Aplicar as definições de filtros às imagens selecionadas do trabalho ativo.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>As imagens selecionadas para esta ação estão marcadas com uma etiqueta laranja à esquerda.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Aplicar a todas</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>Aplicar as definições a todas as imagens do trabalho atual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>Não aplicar nenhuma definição e fechar a caixa de diálogo</translation>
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
        <translation>Nome do trabalho</translation>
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
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>Méd.</translation>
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
        <translation>Definir o cinzento para o vermelho</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>Definir o cinzento para o amarelo</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>Definir o cinzento para o verde</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>Definir o cinzento para o ciano</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>Definir o cinzento para o azul</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>Definir o cinzento para o magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>Clique e mantenha premido para a pré-visualização RGB</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>Definir os fatores de mistura RGB</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>Editar </translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>Ajuda </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>Alternar o modo de cor RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>Valor de origem para este canal</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>Valor de destino para este canal</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>Eliminar este ponto</translation>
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
        <translation>Iniciar sessão</translation>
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
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar as preferências do Velmora. As preferências exportadas podem ser recarregadas na caixa de diálogo de serviço.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>Definir as opções de limiar para o ponto branco</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>Limiar automático das altas luzes</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Defina o valor, em permilagem, dos píxeis mais claros da imagem que são ignorados ao determinar automaticamente o ponto branco da imagem. &apos;Níveis&apos; tem de estar desativado</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>Se ativado, os píxeis dentro do intervalo de valores de limiar, em percentagem, à volta do ponto branco são definidos como brancos</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>Definir as opções de limiar para o ponto preto</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>Limiar automático das sombras</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>Defina o valor, em permilagem, dos píxeis mais escuros da imagem que são ignorados ao determinar automaticamente o ponto preto da imagem. &apos;Níveis&apos; tem de estar desativado</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>Se ativado, os píxeis dentro do intervalo de valores de limiar, em percentagem, à volta do ponto preto são definidos como pretos</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>Definir o valor, em percentagem, do desvio do ponto branco</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>Desvio das altas luzes</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>Definir o valor, em percentagem, do desvio do ponto preto</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>Desvio das sombras</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>Opções de remoção da dominante de cor</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>Remoção da dominante de cor</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>Defina o valor que a remoção da dominante de cor assume quando é reposta na caixa de diálogo do histograma</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>Ativar/desativar a CCR automática como filtro de ajuste automático padrão. A alteração tem efeito após reiniciar o Velmora </translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>Defina a margem interior, em percentagem da área da imagem, subtraída da imagem para calcular os efeitos dos filtros</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>Margem interior automática do quadro</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>Ativar/desativar a margem interior automática do quadro. As alterações têm efeito imediato.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>Marcar a parte da imagem utilizada nos ajustes automáticos com base nas definições atuais da margem interior do quadro.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>As imagens escuras serão clareadas automaticamente (através de modificações da curva dos meios-tons)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>Ajuste automático mais claro</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>As imagens claras serão escurecidas automaticamente (através de modificações da curva dos meios-tons)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>Ajuste automático mais escuro</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>Ativar/desativar a otimização automática do contraste</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automático</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>Ativar/desativar o alvo fixo MidPip. Se ativado, o brilho é definido para o valor; se desativado, o valor de brilho original é mantido</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>Alvo fixo MidPip</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>Ativar/desativar a calibração IT8 automática. É necessário um alvo IT8 da Quillmoor Labs para a calibração IT8 automática. Se desativado, pode ser feita uma calibração IT8 normal</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>IT8 automático</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>Ativar/desativar a possibilidade de introduzir um nome personalizado para o perfil ICC resultante da calibração IT8</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>Nome personalizado do perfil ICC</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>Se ativado, será criada no ambiente de trabalho uma nova pasta para a calibração IT8, com muitos bitmaps intermédios e dados medidos para análise posterior.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>Registar resultados IT8 intermédios</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se ativado, será criada no ambiente de trabalho uma nova pasta para a calibração IT8, com muitos bitmaps intermédios e dados medidos para análise posterior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>Detetar quadros automaticamente na digitalização em lote</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>Aumentar o tamanho dos quadros de digitalização nesta percentagem, com base no lado maior da imagem</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>Localizar quadros: margem</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao procurar quadros no suporte de tiras de película, o tamanho dos dados da película pode variar. Para obter melhores resultados, pode especificar o tamanho esperado dos dados da imagem.&lt;/p&gt;&lt;p&gt;Os valores válidos vão de 15,0 a 80,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>Localizar quadros: tamanho da imagem na tira</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao procurar quadros no suporte de tiras de película, o tamanho dos intervalos entre as imagens pode variar. Para obter melhores resultados, pode especificar a largura esperada do intervalo.&lt;/p&gt;&lt;p&gt;Os valores válidos vão de 0,1 a 4,0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>Localizar quadros: intervalo na tira</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>Aplicar o filtro de otimização automática da imagem selecionado a cada novo quadro de digitalização.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>Otimização automática da imagem por predefinição</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ativar/desativar a USM automática em cada quadro de digitalização, se disponível.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>Ativação automática da USM</translation>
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
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar as preferências do Velmora. As preferências exportadas podem ser recarregadas na caixa de diálogo de serviço.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>Gestão de cor</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>Selecione um método de gestão de cor a utilizar entre o scanner e o espaço de cor interno</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>Entrada → Espaço de trabalho</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>A gestão de cor foi desativada pela exposição automática</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>Selecione um método de gestão de cor a utilizar entre o espaço de cor interno e o monitor</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>Espaço de trabalho → Monitor</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>Espaço de trabalho → Saída</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>Selecione um método de gestão de cor a utilizar entre o espaço de cor interno e o ficheiro de saída</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>Selecione um perfil de cor do scanner</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>Selecione o espaço de cor interno.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>Selecione um perfil de cor de cinzentos</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>Selecione um espaço de cor de saída ou um perfil de impressora</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>Saída/impressora</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>Selecione um estilo de conversão de cor</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>Intenção de conversão</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>Perfis ICC incorporados</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>Ativar/desativar a incorporação de um perfil ICC na imagem</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>Perfil incorporado</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>Incorporar perfil ICC</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>Perfil ICC que será incorporado na imagem</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>Perfil a incorporar</translation>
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
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar as preferências do Velmora. As preferências exportadas podem ser recarregadas na caixa de diálogo de serviço.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>Selecione um modelo de cor de visualização</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>Modelo de cor</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>Selecione uma unidade de medida</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>Selecione um raio em píxeis para o densitómetro</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>Raio do densitómetro</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>Selecione as definições a carregar como predefinidas</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Definição predefinida</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>Selecione um fator para a pré-digitalização em alta resolução</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>Pré-digitalização em alta resolução</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilizar dados de alta resolução para calcular os histogramas de entrada e de saída. Como isto requer cálculos adicionais sobre uma enorme quantidade de dados, pode tornar a aplicação mais lenta e deve ser ativado com cuidado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>Utilizar nos histogramas</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>Definir o valor de gradação gama</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gradação gama</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>Definir o valor gama esperado nos ficheiros RIR/Quorra</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>Gama em 48 bits/RIR</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>Utilizar a curva tonal L*. O espaço de cor interno será definido como ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>Gradação L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ativa o fluxo de trabalho RIR RAW: as últimas definições de filtros são guardadas no ficheiro de imagem sem alterar os dados da imagem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>Mostrar a imagem após a digitalização</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>selecione uma aplicação para abrir as digitalizações</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>repor as predefinições</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>pasta de armazenamento selecionada para ficheiros temporários</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>Os ficheiros temporários serão guardados em</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>selecione uma pasta para guardar os ficheiros temporários</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>Esta é a quantidade máxima de memória utilizada para bitmaps.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>Limite de RAM (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>Ajustar o limite de RAM automaticamente</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>As caixas de diálogo das ferramentas da predefinição escolhida serão mostradas, independentemente dos ajustes das ferramentas.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>Predefinição de caixas de diálogo persistentes</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>Dê um nome ao conjunto de ferramentas atual.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>Introduza aqui o nome da nova predefinição</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>Guardar o conjunto de ferramentas atual como nova predefinição.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>Atualizar ou guardar a predefinição de ferramentas atual.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>Eliminar a predefinição de ferramentas atual</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>Endereço e porta do AutoScan</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Concordou com a transferência de dados para transferir atualizações gratuitas do Velmora.&lt;/p&gt;&lt;p&gt;Clique no botão de reposição para desativar a transferência de dados pessoais de atualização. O Velmora pedirá a sua autorização para enviar os dados necessários quando houver uma atualização disponível.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>Repor as definições de transferência de dados</translation>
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
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>Fluxo de trabalho a editar</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>Selecione o tipo de material de origem deste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>Selecione a tarefa a que se destina a imagem resultante deste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>Filtros ativos:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>Conjuntos de parâmetros predefinidos:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>Ativar/desativar a correção automática neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>Correção automática</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>Selecione um tipo de correção automática para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>Ativar/desativar o histograma neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>Selecione uma predefinição de histograma para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>Ativar/desativar as curvas de gradação neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradação</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>Selecione uma predefinição de curvas de gradação para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>Ativar/desativar o Tormalux neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>Selecione uma predefinição Tormalux para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>Ativar/desativar a correção global de cor neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Correção global</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>Selecione uma predefinição de correção global de cor para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>Ativar/desativar a correção seletiva de cor neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Correção seletiva</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>Selecione uma predefinição de correção seletiva de cor para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>Ativar/desativar o Plixara neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>Selecione uma predefinição PLIX para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>Ativar/desativar a remoção de retícula neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>Remoção de retícula</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>Selecione uma predefinição de remoção de retícula para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>Ativar/desativar a máscara de nitidez neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>Selecione uma predefinição de máscara de nitidez para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>Ativar/desativar o Quelrin neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>Selecione uma predefinição QLR para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>Ativar/desativar o Quelrin infravermelho neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>Selecione uma predefinição iQLR para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>Ativar/desativar o Deepstack neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Ativar/desativar o Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>Selecione uma predefinição MZWR para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>Ativar/desativar o Tonaquist neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>Selecione uma predefinição Tonaquist para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>Selecione uma predefinição de dimensões de digitalização</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>Definições das&lt;br&gt;dimensões de digitalização</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>Selecione uma predefinição de dimensões de digitalização para este fluxo de trabalho</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>Ativar/desativar a pipeta neutra neste fluxo de trabalho</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>Pipeta neutra</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>Criar um novo fluxo de trabalho personalizado</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>Clonar um fluxo de trabalho existente</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>Clonar tarefa</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>Modo de destino</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>Selecione o modo de cor do fluxo de trabalho atual</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>Modos de cor</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>Eliminar o fluxo de trabalho atual</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarefa</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta pré-visualização é só de leitura. As alterações de parâmetros não terão efeito!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>Copiar as definições de quadro do quadro de digitalização ativo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>Definir o nome de ficheiro base</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>Selecionar um formato de ficheiro</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opç.</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>Configurar as opções do formato</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>Definir o caminho da pasta</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>Selecione uma pasta para guardar as digitalizações</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>Selecionar uma predefinição de resolução</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>Definir a resolução</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>Selecionar a unidade de resolução</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>Definir a resolução de saída</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>Resolução de digitalização</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>Tamanho de saída</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>Selecione uma restrição para o tamanho de saída</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>Definir o tamanho de saída</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>Selecione a unidade do tamanho de saída</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>Material a digitalizar</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>Selecione um material a digitalizar</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>Modo positivo/negativo</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>Selecione um modo de cor</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>Formato de cor de saída e profundidade de bits</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>Selecione um formato de cor e uma profundidade de bits</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>Se ativado, as imagens são digitalizadas com Deepstack</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>Deteção automática de quadros</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>Escolha um algoritmo para a deteção automática de quadros após a pré-digitalização</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>Predefinição de quadro</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>Escolha uma predefinição de quadro a aplicar aos novos quadros</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>Escolha uma predefinição para os quadros criados</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>Entrar no modo de comando de arquivo único</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>Pré-digitalização em alta resolução</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>Escolha um fator de pré-digitalização</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>Manter entradas na base de dados</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>Número de dias durante os quais as informações sobre os quadros processados devem ser mantidas na base de dados. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>Número de dias durante os quais as entradas antigas de ficheiros processados são mantidas na base de dados.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>Palavra-passe do comando de arquivo único</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>Introduza a palavra-passe SCA para que apenas o administrador SCA possa entrar ou sair do modo SCA</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>Especifique a palavra-passe do comando de arquivo único necessária para entrar ou sair do modo de comando de arquivo único</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>Repetir a palavra-passe</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>Repita a palavra-passe do comando de arquivo único</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>Repita a palavra-passe SCA</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>Confirmar a palavra-passe antiga</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>A palavra-passe antiga tem de ser introduzida antes de uma nova poder ser aceite</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>A palavra-passe antiga tem de ser introduzida antes de poder definir uma nova</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>Volume total de dados por execução de arquivo:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>Volume total estimado dos ficheiros gerados durante uma execução do comando de arquivo único</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>Indicação do tamanho total dos ficheiros que serão gerados durante uma execução do comando de arquivo único</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espaço livre em disco:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>Espaço disponível no caminho escolhido do disco rígido.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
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
        <translation> dias</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>para sempre</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>Não especificado</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>Lado mais longo</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>Lado mais curto</translation>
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
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar as preferências do Velmora. As preferências exportadas podem ser recarregadas na caixa de diálogo de serviço.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>Ativar/desativar pré-digitalizações em baixa resolução</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>Pré-digitalização rápida</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>Ativar/desativar digitalizações em baixa resolução</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>Digitalização rápida</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>Ativar/desativar o Deepstack na pré-visualização (se aplicável)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Pré-visualização Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>Ativar/desativar a pré-digitalização automática a 100% ao abrir caixas de diálogo de filtros com zoom a 100%</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>Pré-digitalização automática 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>Ativar/desativar uma pré-digitalização adicional de infravermelhos em cada pré-digitalização a 100%</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>Sempre pré-digitalização IV 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>Fazer digitalização de três linhas com resolução ótica</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>Ativar/desativar a correção de cor no modo de escala de cinzentos</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>Correção de cor em escala de cinzentos</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>Definir o ganho analógico para cada canal de cor</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>Ganho analógico</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>O ganho analógico foi desativado pela exposição automática</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>Ativar/desativar uma digitalização anterior à pré-digitalização que influencia os valores do ganho analógico.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>Perguntar se deve carregar o último trabalho guardado ao iniciar a aplicação</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>Propor o último trabalho no arranque</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>Propor guardar o trabalho atual</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>Atualizar automaticamente as miniaturas ao abrir a caixa de diálogo de visão geral pela primeira vez.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>Atualizar a visão geral na primeira abertura</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pré-digitalizar todas as imagens num único lote depois de as adicionar da visão geral ao gestor de trabalhos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>Pré-digitalizar automaticamente as imagens da visão geral</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>Utilizar a distância focal predefinida em vez da focagem automática nos quadros de digitalização encontrados num suporte</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>Distância focal predefinida para o suporte</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>Determinar o número de digitalizações no modo de lote</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>Número de digitalizações no modo de lote</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>Decide se o RoDiRU deve ser incorporado no TIFF se o tamanho da imagem for suficiente.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>Incluir RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ativar/desativar a nitidez automática predefinida em cada quadro de digitalização.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>Nitidez automática</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>Define o desvio máximo possível, em píxeis, entre o canal RGB e o canal de infravermelhos.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>Desvio máximo no alinhamento iQLR</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>Define o desvio máximo possível entre a digitalização normal e a de exposição longa.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Desvio máximo no alinhamento Deepstack</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Define a velocidade de animação dos painéis. O cursor ajusta a duração da animação entre 1 segundo (lenta) e 0 segundos (rápida, sem animação).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>Duração da animação dos painéis</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>Define a velocidade de animação dos painéis. O cursor ajusta a duração da animação entre 1 segundo (lenta) e 0 segundos (rápida, sem animação).</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decide se as miniaturas do gestor de trabalhos são mostradas quadradas ou com a proporção própria.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>Miniaturas quadradas no gestor de trabalhos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ativa a interface simplificada, que oculta as ferramentas não relevantes para digitalizações Ostrel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Modo Ostrel</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>Selecione um ficheiro de som a reproduzir quando um processamento em lote terminar.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>Som de processo concluído</translation>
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
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Exportar as preferências do Velmora. As preferências exportadas podem ser recarregadas na caixa de diálogo de serviço.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>Define a velocidade da roda do rato (ou da área do rato) para o deslocamento horizontal na área das miniaturas.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>Velocidade de deslocamento da roda do rato</translation>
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
        <translation>Monitorizar a pasta ZRX ativa à procura de ficheiros novos e eliminados.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>Monitorizar pastas à procura de ficheiros novos e eliminados</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>Se ativado, o ZRX verifica periodicamente se alguma imagem da pasta atual foi entretanto alterada por outros programas. Em pastas com mais de 2000 imagens, isto pode demorar algum tempo de cálculo.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>Monitorizar pastas à procura de ficheiros modificados</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Mudar para o zoom normal; os ajustes não são visíveis</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Mudar para o zoom 100%; os ajustes são visíveis</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>Escolher uma predefinição PLIX</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX suave</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX médio</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX forte</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>Definir a potência do efeito PLIX – a imagem pode parecer artificial se for demasiado alta</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>Valor de potência em %</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>Definir o limiar de deteção de ruído. Valores altos podem levar a que detalhes da imagem sejam detetados como ruído</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>Valor de limiar</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>Definir o limiar que exclui do PLIX os tons mais escuros (com valores mais altos)</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite escuro</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>Mudar para o zoom normal; os ajustes não são visíveis</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>Mudar para o zoom 100%; os ajustes são visíveis</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>Selecionar o tipo de visualização</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>Escolha a cor com que os defeitos detetados serão marcados.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Tipo de defeito</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>Selecionar o tipo de defeitos a processar</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>Defeitos escuros</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>Defeitos claros</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Deteção</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>Definir a sensibilidade de deteção</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Tamanho do mosaico</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>Definir o tamanho dos artefactos a reconhecer como defeitos</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>Marcação de defeitos</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>Definir o tamanho do marcador</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>Definir a intensidade do marcador</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>Definir o tamanho da borracha</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (não voltar a avisar)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>Não voltar a mostrar avisos.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Não voltar a mostrar esta mensagem.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>Atenção! Não foi possível abrir o ficheiro de registo.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>O caminho do ficheiro é %1. Verifique as suas permissões nessa pasta. A aplicação pode não funcionar corretamente com estes problemas de permissões!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>Submeter</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>Visualizador da base de dados</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>Não foi possível guardar as edições.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>Personalizado: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>Todos os scanners</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Marcar erros</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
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
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>Adicionar sombra</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>Remover sombra</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>Editar sombra</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>Dimensões da imagem</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>Dimensões da digitalização</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>Ocorreu um problema ao iniciar o scanner.
Certifique-se de que os controladores estão corretamente instalados.
A sair...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>Faltam pastas importantes; o Velmora não está corretamente instalado.
Reinstale-o; a sair!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>Ocorreu um problema ao iniciar o scanner.
Certifique-se de que os controladores estão corretamente instalados.
De momento não pode utilizar este scanner...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>Definições da imagem</translation>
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
        <translation>Gradação</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Correção global</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Correção seletiva</translation>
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
        <translation>Ferramenta de clonagem</translation>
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
        <translation>Remoção de retícula</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Camada %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>mais claro</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>mais claro +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>mais forte</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>mais forte +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>mais forte ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>mais fraco</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>mais baço</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>mais quente</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>mais frio</translation>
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
        <translation>mais fraco +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>mais vermelho</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>mais vermelho +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>mais verde</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>mais verde +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>mais baço +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>mais quente +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>mais frio +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>mais verde ++</translation>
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
        <translation>ciano +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>ciano ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>azul-celeste +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>mais quente ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Ferramenta de clonagem</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível guardar as definições.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>Os ficheiros são mantidos tal como estavam antes.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>a carregar...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>Não foi possível ler as suas preferências, que foram repostas. O ficheiro de preferências danificado foi guardado como %1.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sair do modo de arquivo único e voltar ao software Velmora normal.&lt;/p&gt;&lt;p&gt;É necessária a palavra-passe do comando de arquivo único&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Corrige automaticamente a saturação com o Kevalume</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>Definir a saturação de cor</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Valor da saturação</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>Matriz de cor</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 cores</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 cores</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>Selecionar a correção de cor para esta cor</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>Adicionar nova camada (máx. 4 camadas)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>Mover para a camada anterior</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>Selecionar a camada n.º 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>Selecionar a camada n.º 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>Selecionar a camada n.º 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>Selecionar a camada n.º 4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>Mover para a camada seguinte</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>Eliminar camada (mín. 1 camada)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>Repor a correção da cor atual (tecla Alt + clique = repor tudo)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>Definir o valor de saturação</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> Saturação: comportamento (A) adaptativo ou (C) clássico</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>Arrastar para adicionar cor</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>Arrastar para ajustar</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>Arrastar para remover cor</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>Mostra a cor selecionada</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>Deslocar a vista; clique com o botão direito na vista para alterar o tamanho dos ícones ou a visibilidade do texto.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>Nível do raio</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>Definir o tamanho do raio TORM</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>Definir a intensidade TORM</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>Largura das sombras</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>Definir a largura das sombras</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>Definir a saturação dos tons escuros</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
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
        <translation>Origem</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>Selecionar a origem da imagem</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>Selecionar o fabricante da película</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>Selecionar o tipo de película</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>Selecionar a sensibilidade da película</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>Ativar/desativar a remoção da dominante de cor</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>Expansão automática da máscara laranja</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>Definir o nível de exposição</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>Definir a tolerância de deteção da máscara laranja</translation>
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
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>Editar todas as curvas</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>Editar a curva do vermelho</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>Editar a curva do verde</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>Editar a curva do azul</translation>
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
        <translation>Selecionar a luminosidade</translation>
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
        <translation>Guardar curvas de negativo</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>Guardar curvas</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Expansão</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>Selecionar o modo de cor: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Altas luzes</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>Nível das sombras</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>Nível das altas luzes</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>Guardar definições; mantenha &lt;ALT&gt; premido para eliminar definições</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>Abrir/fechar a caixa de diálogo avançada</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>Mudar para o zoom normal, os ajustes são apresentados de forma aproximada</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>Mudar para o zoom a 100%, os ajustes são apresentados em pormenor</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>Selecionar uma predefinição</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>Definir a intensidade da nitidez</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>Definir o tamanho do raio do efeito</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>Definir o limiar mínimo de contraste para aplicar a nitidez</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>Sobrenitidez</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>Definir a intensidade da sobrenitidez</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>Nitidez clara</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>Definir a intensidade da nitidez dos halos claros</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>Nitidez escura</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>Definir a intensidade da nitidez dos halos escuros</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>Valor de nitidez escura</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>Limite escuro</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>Definir o limiar para excluir da nitidez os tons mais escuros (com valores mais altos)</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>Definir o tamanho do raio do efeito </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>Sombras suaves</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>Ativar/desativar a suavização das sombras</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>Repor os valores predefinidos</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>Mostrar curvas</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>Mostrar/ocultar a curva de gradação</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>Mostrar CMY</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>Alternar a visualização da curva (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>Guardar estas informações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>Fechar esta janela de informações</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>Guardar a imagem da curva acima</translation>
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
        <translation>Execução de arquivo atual</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>Execuções concluídas</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>Parâmetros de arquivo</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>Alterar a altura das linhas para miniaturas maiores</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>Eliminar os resultados da última execução de arquivo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sair do modo de arquivo único e voltar ao software Velmora normal.&lt;/p&gt;&lt;p&gt;É necessária a palavra-passe do comando de arquivo único&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Ativar/desativar Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Escolher origem</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>Selecionar o tipo de original a digitalizar</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>Escolher tarefa</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>Escolher a finalidade para a qual o original é digitalizado</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>Procurar/eliminar quadros de digitalização – Carregar/guardar definições de quadro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Voltar ao passo anterior</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Iniciar o Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>Mudar para o modo de visão geral</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>Mudar para o modo de visão geral/pré-visualização</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>Mudar para o modo de pré-visualização</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>Classificar imagem</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>Classificar as imagens selecionadas; clique na primeira estrela para remover a classificação</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>Etiquetar imagem</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>Marcar ou desmarcar com cor as imagens selecionadas.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>Ajustar o tamanho das miniaturas.</translation>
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
        <translation>Para a pasta superior</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>Para a última pasta visitada</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>Mudar para a vista de miniaturas.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>Mudar para a vista de lista.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>Abrir/fechar a navegação</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>Ordenar imagens e pastas</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>Subir uma pasta</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>Número de ficheiros: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>Mostrar apenas as imagens e pastas que correspondem ao filtro. Prima ESC para limpar o filtro.</translation>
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
        <translation>Ligue a sua conta Dropbox para partilhar as imagens diretamente a partir do Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Registar-se no Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>Tamanho da imagem:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Publicar na sua pasta do Dropbox.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Ligue a sua conta Flickr para partilhar as imagens diretamente a partir do Velmora.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Registar-se no Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>Apenas o utilizador</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>A sua família</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>Os seus amigos</translation>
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
        <translation>Carregar a imagem atual para a sua conta do Flickr</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Nome do álbum</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>Cancelar a deteção de quadros</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>Para corrigir dominantes de cor no seu perfil ICC de calibração, pode imprimir um alvo neutro e ajustar o perfil manualmente.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>O passo determina a diferença entre uma amostra de cor e a seguinte no alvo de teste de neutralidade. Um valor maior produz passos de cor maiores; um valor menor, passos mais finos.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>Definições de papel e impressão</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>Imprimir alvos neutros*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>Selecionar passo:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Selecionar alvo:</translation>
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
        <translation>* Desative todas as funções de gestão de cor no controlador da impressora antes de imprimir o alvo neutro.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>Procure em cada um dos alvos a amostra com o cinzento mais neutro. Introduza o número da amostra na matriz abaixo.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>Realces:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>Meios-tons:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desative a gestão de cor no controlador da impressora!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>Imprimir alvos de teste</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>A impressão dos alvos de teste guarda e aplica o estado atual com base na matriz editada.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>Imprimir imagem de teste</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>A impressão da imagem de teste usa as definições atuais da matriz, mas não as guarda. Guarde-as manualmente.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>Recuar um passo.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>Concluir a edição.</translation>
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
        <translation>Nomes dos perfis</translation>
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
        <translation>Apenas perfis do Velmora</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>Filtrar a lista de perfis de saída por &quot;criado pelo Velmora&quot; ou mostrar todos.</translation>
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
        <translation>&lt;b&gt;Editor de perfis&lt;/b&gt; - Passo 1 de 2 - Imprimir alvo neutro</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>Imprimir imagem de teste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para avaliar as definições atuais, pode imprimir agora uma imagem de teste.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nenhuma imagem selecionada</translation>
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
        <translation>Form</translation>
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
        <translation>Form</translation>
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
        <translation>Selecione uma máscara a corrigir</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>Atualizar miniaturas</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>Atualizar todas as miniaturas digitalizando o suporte inserido.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>Parar a digitalização de visão geral atual</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>Adicionar seleção</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>Adicionar as imagens selecionadas ao gestor de trabalhos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>Definições adicionais de deslocamento, índice e intervalo para a digitalização em lote</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>Ajustar o deslocamento</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>Mover o suporte para a esquerda/direita</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>Fechar a caixa de diálogo sem pré-digitalização</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>Fechar e pré-digitalizar</translation>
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
        <translation>Célula</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>Ajustar ao zoom</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Rodar para ajustar</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Moldura</translation>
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
        <translation>Ajustar tudo</translation>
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
        <translation>Remover legenda</translation>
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
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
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
        <translation>Célula</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>Quadrar</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>A digitalizar imagens</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Impressão Paginor</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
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
        <translation>Prima para mostrar o painel de navegação das pastas locais.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>Mostrar o painel de opções de impressão.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>Mostrar o painel de calibração da imagem &amp; do esquema com as definições de transformação.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>Gestão de cor</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>Perfil da impressora:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>Selecione um perfil ICC</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>Intenção de conversão:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>Selecione uma intenção de conversão</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>Desative a gestão de cor no controlador da impressora.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>Selecione uma impressora</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>Resolução  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>Clique para configurar o formato do papel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>Clique para iniciar a impressão</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Fechar</translation>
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
        <translation>Adicionar texto à área da imagem</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Editar seleção</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Réguas</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guias</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>Alinhar o texto à esquerda</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>Limpar transformação</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>Ajuda rápida</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90° à direita</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>Rodar a moldura da imagem 90 graus no sentido horário</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90° à esquerda</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>Rodar a moldura da imagem 90 graus no sentido anti-horário</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter V</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>Inverter a moldura da imagem na vertical</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter H</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>Inverter a moldura da imagem na horizontal</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>Centrar a moldura da imagem na pré-visualização</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>Ajustar a moldura da imagem à página</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>Vídeo de ajuda</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>Ampliar a vista 10 %</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>Reduzir a vista 10 %</translation>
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
        <translation>Centrar o texto</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>Alinhar o texto à direita</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>Justificar o texto</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Definir tipo de letra</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Recortar a imagem</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Adicionar título</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>Adicionar copyright</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>Letra maior</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>Letra menor</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>Para a frente</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>Isto é uma régua.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;Esta é a pré-visualização de impressão. Aumente e reduza o zoom com o &lt;b&gt;botão do meio do rato&lt;/b&gt; mantendo premida a tecla &lt;b&gt;Alt&lt;/b&gt;. Para arrastar, mantenha premida a tecla &lt;b&gt;Ctrl&lt;/b&gt; (&lt;b&gt;Cmd&lt;/b&gt; no Mac OS).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>Esta é a percentagem de zoom. Pode escolher na lista uma percentagem de zoom predefinida ou introduzir um valor manualmente.</translation>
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
        <translation>Definições da impressora</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>Polegada</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>Definições da régua</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>Unidades da régua</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>Selecione a unidade de medida das réguas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>Ativar/desativar a grelha</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Selecione a cor da grelha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>Linha a cada</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>Definir o espaçamento entre as linhas da grelha</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>Selecione a unidade de medida da grelha</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>Subdivisões</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>Definir o número de subdivisões da grelha</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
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
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>Tamanho em pontos</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhar</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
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
        <translation>Selecione a unidade de medida</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>Definir a posição no eixo x do quadro da imagem</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>Definir a posição no eixo y do quadro da imagem</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>Definir a largura do quadro da imagem</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>Definir a altura do quadro da imagem</translation>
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
        <translation>Definir o fator de zoom do quadro da imagem em percentagem (100 para o tamanho original)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>Definir o ângulo de rotação do quadro da imagem (0 para sem rotação)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Digitalização</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>Resolução original da imagem</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>Fator de escala da imagem</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>Resolução da imagem para impressão</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>Definir o fator de zoom do quadro da imagem (100 para o tamanho original)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>Escala não coberta pela resolução de digitalização.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>Entrada </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>Saída </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajustar à altura</translation>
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
        <translation>Impressora:</translation>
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
        <translation>Definições:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;Criação de perfis de impressora&lt;/b&gt; - Passo 1 de 4 - Configuração</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Este assistente orienta-o na criação de um perfil ICC de impressora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;Indique as seguintes informações&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;Criação de perfis de impressora&lt;/b&gt; - Passo 2 de 4 - Imprimir o alvo</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>Escolha exatamente as definições de papel e qualidade da impressão final. Desative todas as funções de gestão de cor no controlador da impressora enquanto imprime o alvo.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>Imprimir alvo de perfilagem</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;Criação de perfis de impressora&lt;/b&gt; - Passo 3 de 4 - Digitalizar o alvo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deixe o alvo impresso secar completamente antes de o digitalizar. Alguns papéis precisam de até 24 horas para secar por completo. Pode fechar o assistente agora e retomar a criação do perfil mais tarde.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>Digitalizar alvo de perfilagem</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;Criação de perfis de impressora&lt;/b&gt; - Passo 4 de 4 - Criar perfil ICC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O assistente cria agora o perfil ICC, que permite à sua impressora produzir imagens com cores fiéis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>Digitalizar todos os quadros</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise inativo. Clique aqui para ativar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Iniciar o Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - Voltar ao passo anterior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>Cancelar pré-digitalização</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>Pré-digitalização</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>Iniciar pré-digitalização</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>Abrir os ficheiros selecionados no ZRX. No modo Routewise, abre o explorador de ficheiros.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>Selecionar a resolução</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>Selecionar o nome e o caminho do ficheiro</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Digitalização</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar digitalização</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>Ajuste automático padrão</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>Auto CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>Ajuste automático com remoção da dominante de cor</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>Repor automático</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>Repor o ajuste automático</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>Mostrar o diálogo do histograma</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradação</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>Mostrar o diálogo da gradação</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>Correção global</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>Mostrar o diálogo da correção global de cor</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>Correção seletiva</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>Mostrar o diálogo da correção seletiva de cor</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>Ajuste automático paisagem</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Mostrar o diálogo do Tormalux</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>Mostrar o diálogo da máscara de nitidez</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>Eliminar ativo</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>Eliminar o quadro atual</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Ponto branco</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>Definir o ponto branco manualmente</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>Ponto neutro</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>Definir o ponto neutro manualmente</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>Ponto preto</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>Definir o ponto preto manualmente</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> Ampliar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>Rodar a pré-visualização para a esquerda</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>Inverter a pré-visualização na horizontal</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>Inverter a pré-visualização na vertical</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>Voltar à imagem completa</translation>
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
        <translation>Neve</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>Ajuste automático neve</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>Mostrar o diálogo PLIX</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>Mostrar o diálogo iQLR</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>Mostrar o diálogo QLR</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Mostrar o diálogo do Mezwara</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Mostrar o diálogo do Tonaquist</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>Remover retícula</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>Mostrar o diálogo da remoção de retícula</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>Rodar a pré-visualização para a direita</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>Mostrar as informações da imagem</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Ativar/desativar o Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 bits</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>Selecionar o formato de cor de saída e a profundidade de bits</translation>
    </message>
    <message>
        <source>16 → 8 Bit</source>
        <translation>16 → 8 bits</translation>
    </message>
    <message>
        <source>16 → 1 Bit</source>
        <translation>16 → 1 bit</translation>
    </message>
    <message>
        <source>48 Bit</source>
        <translation>48 bits</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation>48 bits RIR</translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation>16 bits RIR</translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation>64 bits Quorra</translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation>32 bits Quorra</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>Selecionar o tipo de material a digitalizar</translation>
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
        <translation>Selecionar o tipo de original a digitalizar</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>Transparência larga</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>Digitalização em lote</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>Editar as opções de automático, CMS, etc.</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Entardecer</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>Ajuste automático entardecer</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>Ajuste automático dourado</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>Dominante H</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>Ajuste automático dominante nas altas luzes</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>Dominante HS</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>Ajuste automático dominante nas altas luzes e sombras</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>Ajuste automático noite</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Pele</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>Ajuste automático pele</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>Dominante S</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>Ajuste automático dominante nas sombras</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>Ajuste automático técnico</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>Calibração padrão</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>Iniciar a calibração IT8 com o alvo padrão</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>Calibração avançada</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>Iniciar a calibração IT8 com o alvo avançado de página única</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>Calibração avançada de 3 diapositivos</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>Iniciar a calibração IT8 com o alvo avançado de 3 diapositivos</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>Cal. impr.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>Iniciar a calibração da impressora</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>Ativar/desativar o SoftProof</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>Mostrar máscaras</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>Mostrar/ocultar as máscaras na pré-visualização</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>Eliminar todos os quadros</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>Mostrar a ajuda geral</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Site do Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Visitar o site do Velmora</translation>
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
        <translation>Suporte de diapositivos 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>Localizar quadros no suporte de diapositivos 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>Suporte de tiras 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>Localizar quadros no suporte de tiras de película 35 mm</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>Suporte de diapositivos 4 x 5 pol.</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>Localizar quadros no suporte de diapositivos 4 x 5 polegadas</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>Todos os quadros</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>Localizar todos os quadros</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>Copiar definições para todos os quadros</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>Copiar as definições de quadro para todos os quadros de digitalização</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>Diapositivo 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>Localizar quadros para diapositivo 35 mm</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>Tira de película 35 mm</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>Localizar quadros para tira de película 35 mm</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>Diapositivo 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>Localizar quadros para diapositivo 6 x 4,5 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>Diapositivo 6 x 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>Localizar quadros para diapositivo 6 x 6 cm</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>Diapositivo 6 x 7 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>Localizar quadros para diapositivo 6 x 7 cm</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>Suporte de diapositivos 6 cm</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>Localizar quadros no suporte de diapositivos 6 cm</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF desligado</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>A focagem automática está desligada</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>Escolher ponto AF</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>Definir um ponto de focagem automática personalizado</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>Ponto AF automático</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>Procurar o ponto de focagem automática automaticamente</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>Focagem manual</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>Abrir a caixa de diálogo de focagem manual</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF ligado</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>A focagem automática está ligada</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>Fixar a focagem</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>A utilizar uma focagem fixa: cada clique percorre todos os modos disponíveis.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar definições</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>Guardar definições da imagem</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>Guardar conjunto de quadros</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>Guardar um conjunto de quadros</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>Repor quadro</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>Repor todas as definições do quadro de digitalização atual</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>Editar metadados IPTC</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>JobMan.</source>
        <translation>Trabalhos</translation>
    </message>
    <message>
        <source>JobManager</source>
        <translation>Gestor de trabalhos</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>Ejetar a película</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>Criar uma pré-visualização em miniatura de todas as imagens do suporte de película inserido. Com base nela, selecione e adicione imagens ao gestor de trabalhos para digitalizar.</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>Carregar a película ou o diapositivo seguinte</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>Carregar a película ou o diapositivo anterior</translation>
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
        <translation>Transp. diapositivo 35mm</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>Transp. película 35mm</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>Calibrar a lâmpada</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>Calibrar o scanner</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>Transp. 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>Abre a caixa de diálogo de atualização</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>Maximizar o quadro ativo</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>Amplia o quadro de digitalização a toda a área de pré-visualização</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>Guardar o trabalho atual</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>Guardar o trabalho atual como</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Novo trabalho</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>Vários trabalhos...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>Abre a caixa de diálogo de vários trabalhos</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>Todas as janelas visíveis</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>Tornar todas as janelas visíveis</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>Expandir janelas flutuantes</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>Expandir todas as janelas</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>Todas as janelas para o painel</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>Colocar todas as janelas no painel</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>Recolher janelas flutuantes</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Recolher todas as janelas no painel do Velmora</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>Recolher janelas do painel</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>Expandir janelas do painel</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>Partilhar em serviços Web</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>Inverter orientação</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>Alterna a orientação horizontal/vertical do quadro de digitalização atual</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>Otimização automática da imagem: documento</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Liga/desliga o modo ZRX. Um duplo clique na área de pré-visualização também muda para o modo ZRX.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Fora do modo ZRX, a tecla &lt;ALT&gt; + clique esquerdo atualiza a pré-visualização e a tecla &lt;SHIFT&gt; + clique esquerdo abre o explorador de ficheiros do sistema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Selecionar o quadro seguinte</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>Seleciona o quadro de digitalização seguinte da lista de quadros</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>Selecionar o quadro anterior</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>Seleciona o quadro de digitalização anterior da lista de quadros</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Abrir a aplicação Kelvara</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>Exportar como predefinição da pasta ativa</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>Exportar as definições de quadro para o Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Suporte do Velmora</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Visitar a página de suporte do Velmora</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>Elimina todos os conjuntos de quadros e cria um novo conjunto de quadros predefinido</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>Criar novo conjunto de quadros</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>Guardar o conjunto de quadros atual como</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>Pedir suporte online</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>Mostrar o diálogo da ferramenta de clonagem</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>Criar novo trabalho</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>Criar novo trabalho</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>Guardar o trabalho atual como</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Guardar trabalho</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Guardar trabalho</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>Luzes apagadas</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>Procurar frameworks desatualizadas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Abrir a janela que mostra as frameworks desatualizadas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>Índice inicial:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>Índice ativo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>Remover os números no fim dos nomes de ficheiro</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>Se ativado, os números já existentes no fim dos nomes de ficheiro são removidos.
É útil para usar a opção de nomes com índice automático da caixa de diálogo «Guardar como» no processamento em lote.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>Processar as entradas selecionadas no gestor de trabalhos</translation>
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
        <translation>Descrição&lt;br&gt;da conta:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>Abrir o vídeo tutorial QuickTime</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>Abrir o documento de ajuda em PDF</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>A carregar</translation>
    </message>
</context>
</TS>
