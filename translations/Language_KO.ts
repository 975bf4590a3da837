<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>설치된 응용 프로그램:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>다른 항목 선택</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>클릭하면 파일 브라우저가 열리고 설치된 응용 프로그램 목록에 없는 응용 프로그램을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>선택한 응용 프로그램</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;기본 이미지 뷰어&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>응용 프로그램 선택 취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>선택한 응용 프로그램을 확인하고 대화 상자를 닫습니다.</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>응용 프로그램 선택:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>일반 확대로 전환, 조정 내용이 근사치로 표시됨</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>100% 확대로 전환, 조정 내용이 자세히 표시됨</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>복제 도장</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Alt 키를 누른 채 이미지 안을 클릭하여 복제 원본을 선택하십시오.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>경도</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>복제 기록</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>Kelvara 정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>빌드 번호</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>버전 리비전</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>빌드 번호: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>현재의 고유한 빌드 번호입니다</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>스캐너 이름</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>타사 라이선스</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora 및 Kelvara는 %1의 상표입니다.&lt;/p&gt;&lt;p&gt;%1의 다음 특허로 보호됩니다: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;본사 전화:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;본사 팩스:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;지사 팩스:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;홈페이지:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;이 소프트웨어의 일부는 Independent JPEG Group의 작업을 기반으로 합니다.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;이 소프트웨어의 이미지 편집기 플러그인은 Adobe Software Developer&apos;s Kit로 제작되었습니다.&lt;br&gt;&lt;b&gt;Flickr 및 Dropbox&lt;/b&gt;&lt;br&gt;이 제품은 Flickr API를 사용하지만 Flickr의 보증이나 인증을 받지 않았습니다. 이 제품은 Dropbox API를 사용하지만 Dropbox의 보증이나 인증을 받지 않았습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation>   확인   </translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation>아날로그 게인</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>프레임을 감지하는 중...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>사용자가 지정한 &quot;프레임 찾기: 바깥 여백&quot; 설정을 적용한 결과 사용할 수 없는 스캔 프레임이 되었습니다. 따라서 바깥 여백 설정이 조정되었습니다.</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>프레임을 만드는 중...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>고해상도 데이터를
기다리는 중...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>준비하는 중...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>분석 창을 준비하는 중...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>이 표의 행을 서로 구별할 수 없습니다.</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>%1행이 더 이상 표에 없습니다.</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>여기에는 행을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>여기에서는 행을 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>색상 캘리브레이션 타깃</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>고급 색상 캘리브레이션 타깃</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>캘리브레이션이 완료되었습니다!</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>%1을(를) 사용한 프로파일 작성이 평균 deltaE 값 %2(으)로 성공했습니다. 이 계산에는 패치 %3개가 사용되었습니다.</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora가 색상 정확도를 높이기 위해 사용자의 스캐너에 맞는 개별 색상 프로파일을 설정합니다.</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>정확한 색상을 즐기십시오!</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>캘리브레이션은 정기적으로, 특히 온도 변화 후에 반복하는 것이 좋습니다. 평균 deltaE 값에 대한 자세한 내용은 </translation>
    </message>
    <message>
        <source>here!</source>
        <translation>여기를 참조하십시오!</translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation>마스크 삭제</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>삭제할 마스크를 선택하십시오:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>색상 모드 선택</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>현재 태스크의 색상 모드를 선택하십시오:</translation>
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
        <translation>회색조 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>회색조 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>회색조 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>회색조 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>흑백 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>대상 모드 선택</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>현재 태스크의 대상 모드를 선택하십시오:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Tonaquist 프로파일 삭제</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>설치된 Velmora 버전 및 빌드 식별자</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>사용자 인터페이스 언어</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>운영 체제 이름</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>연결된 스캐너의 제품 식별자</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Velmora 업데이트</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Velmora 소프트웨어의 성능과 안정성을 높이고 문제와 오류를 수정하며 새로운 무료 기능이 포함될 수도 있는 무료 소프트웨어 업데이트를 제공하고자 합니다. 당사 제품을 최상의 상태로 사용하실 수 있기를 바랍니다.</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>당사는 사용자의 개인 정보를 소중히 여깁니다. 데이터 보호법에 따라 무료 업데이트를 받는 데 필요한 데이터를 전송하는 것에 대해 동의를 요청합니다.</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>통신은 암호화되며 데이터는 제3자에게 제공되지 않습니다. 포함되는 데이터:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>앞으로 무료 Velmora 업데이트를 다운로드하기 위한 데이터 전송에 동의합니다.</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>이번 무료 Velmora 업데이트를 다운로드하기 위한 데이터 전송에 동의합니다.</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(나중에 생각이 바뀌면 Velmora 환경 설정의 일반 탭에서 데이터 전송 설정을 재설정할 수 있습니다.)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>대화 상자 펼치기</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>대화 상자 접기</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>대화 상자 분리</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>대화 상자 도킹</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>이 도구를 비활성화하고 대화 상자 닫기</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>이 도구 비활성화</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>이 도구 활성화</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>입력 프로파일: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>업로드한 이미지를 Dropbox 폴더에서 보기</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Dropbox 계정:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Dropbox에 공유</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Dropbox에 공유하지 못했습니다</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Dropbox에 연결하는 중 문제가 발생했습니다.
나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>방금 열린 웹 페이지에서 &quot;허용&quot;을 클릭하여 Velmora가 Dropbox 계정에 액세스하도록 허용하십시오.</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Dropbox에서 제공한 인증 코드를 여기에 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>일반 프로그램</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>조리개 우선</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>셔터 우선</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>크리에이티브 프로그램</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>액션 프로그램</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>인물 모드</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>풍경 모드</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>중앙 중점 평균</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>스폿</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>멀티 스폿</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>부분</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>일광</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>형광등</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>텅스텐</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>맑음</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>그늘</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>주광색 형광등</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>주백색 형광등</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>냉백색 형광등</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>백색 형광등</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>표준 광원 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>표준 광원 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>표준 광원 C</translation>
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
        <translation>ISO 스튜디오 텅스텐</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>기타 광원</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>플래시가 발광하지 않았습니다.</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>플래시가 발광했습니다.</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>스트로브 반사광이 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>스트로브 반사광이 감지되었습니다.</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>플래시 발광, 강제 발광 모드</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>플래시 발광, 강제 발광 모드, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>플래시 발광, 강제 발광 모드, 반사광 감지됨</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>플래시 발광 안 함, 강제 발광 모드</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>플래시 발광 안 함, 자동 모드</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>플래시 발광, 자동 모드</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>플래시 발광, 자동 모드, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>플래시 발광, 자동 모드, 반사광 감지됨</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>플래시 기능 없음</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>플래시 발광, 적목 감소 모드</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>플래시 발광, 적목 감소 모드, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>플래시 발광, 적목 감소 모드, 반사광 감지됨</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>플래시 발광, 강제 발광 모드, 적목 감소 모드</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>플래시 발광, 강제 발광 모드, 적목 감소 모드, 반사광 감지 안 됨</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>플래시 발광, 강제 발광 모드, 적목 감소 모드, 반사광 감지됨</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>플래시 발광, 자동 모드, 적목 감소 모드</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>플래시 발광, 자동 모드, 반사광 감지 안 됨, 적목 감소 모드</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>플래시 발광, 자동 모드, 반사광 감지됨, 적목 감소 모드</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>자동 브라케팅</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>수동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>풍경</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>인물</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>야경</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>근경</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>원경</translation>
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
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> 픽셀</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>샘플당 비트 수</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> 비트</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>문서 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>픽셀당 샘플 수</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 샘플</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>날짜 시간</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>F 값</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>노출 프로그램</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO 감도</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>필름 정보</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>촬영 날짜 시간</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>디지털화 날짜 시간</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>셔터 속도</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>노출 보정</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>최대 조리개</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>피사체 거리</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> 미터</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>측광 모드</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>광원</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>초점면 해상도</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>사용자 설명</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>플래시 강도</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>노출 모드</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>디지털 줌 비율</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>35mm 환산 초점 거리</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>촬영 장면 유형</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>게인 제어</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>피사체 거리 범위</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>고유 이미지 ID</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>이미지 이름</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>이미지 제목</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>이미지 경로</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Facebook 사용자</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Flickr 사용자</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Picasa 사용자</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>색온도</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>입력 이미지</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>사용한 홀더</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>홀더 위치</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>값 변경 후 프레임 감지 시작</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>알고리즘 설정을 변경하면 즉시 프레임 감지를 실행합니다</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> 감마 </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> 박스 필터</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>수평선</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>수직선</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>대각선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 측정 개체 복사&lt;/p&gt;&lt;p&gt;Ctrl+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 측정 개체 삭제&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;활성 탭에 따라 측정 개체 추가 시작&lt;/p&gt;&lt;p&gt;Ctrl+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>현재 프레임 감지 취소</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>기준점 검색 세부 정보</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>필름 홀더에서 기준점을 검색하시겠습니까?</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>기준점 검색 영역, 임계값 이미지 및 찾은 기준점 표시</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>표시되는 기준점 검색 영역, 임계값 이미지 및 기준점의 불투명도</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>찾은 두 기준점 사이의 예상 거리에 대한 허용 오차</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>전체 이미지에 적용되는 감마 필터</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>흐리게 한 이미지 표시</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>적용된 감마 값</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>표시되는 배경 이미지의 불투명도</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>흐림 효과에 사용할 박스 필터 수</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>표시되는 흐린 이미지의 불투명도</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>방향 검색 세부 정보</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이미지 방향을 찾기 위한 검색 영역과 중간 결과를 표시합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;표시되는 방향 검색 영역과 중간 값의 불투명도&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>찾은 스트립 필름의 짧은 가장자리 표시</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>표시되는 찾은 스트립 필름의 짧은 가장자리 불투명도</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>표시되는 찾은 스트립 필름의 짧은 가장자리 불투명도</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>세로 검색 영역과 임계값 이미지 표시</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>표시되는 세로 검색 영역과 임계값 이미지의 불투명도</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>가로 검색 영역과 임계값 이미지 표시</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>표시되는 가로 검색 영역과 임계값 이미지의 불투명도</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>임계값 이미지 표시</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>표시되는 임계값 이미지의 불투명도</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>선택한 선의 왼쪽 위치</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>선의 오른쪽 위치</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>왼쪽 위치</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>오른쪽 위치</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>위쪽 위치</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>아래쪽 위치</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>시작 위치 왼쪽</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>시작 위치 위쪽</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>끝 위치 왼쪽</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>끝 위치 위쪽</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>왼쪽 위치</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>모든 측정 개체를 XML 파일에 저장합니다.</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>저장된 XML 파일에서 측정 개체를 불러옵니다.</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>지정한 설정으로 프레임 감지를 실행합니다.</translation>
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
        <translation>처리</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>붙여 넣은 이미지 데이터베이스</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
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
        <translation>모아레 제거</translation>
    </message>
</context>
<context>
    <name>CqvFilterGamma</name>
    <message>
        <source>Gamma</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>감마</translation>
    </message>
</context>
<context>
    <name>CqvFilterGradation</name>
    <message>
        <source>Gradation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>계조</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 1부</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 2부</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 3부</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 4부</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>색상 모드를 아직 알 수 없습니다</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>CMS 설정</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>이미지 색상 모드</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>입력 프로파일</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>포함된 프로파일 없음</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>포함된 프로파일</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>포함된 프로파일을 우선 사용합니다.</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>출력 프로파일</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>프로파일 없음</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>입력 프로파일</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>양방향 프로파일</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>출력 프로파일</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>카메라 설정</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>정확한 미리 보기를 준비하는 중입니다.</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>복제 도구를 사용하려면
HQ 모드를 활성화해야 합니다.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>자동 스캔 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>개별</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>투명</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>가산</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>히스토그램을 계산하기 위해 전체 크기 이미지를 불러와 처리하는 중입니다. 잠시 기다리십시오.</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>입력 히스토그램은 현재 축소된 미리 보기 이미지를 나타냅니다.</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>이 버튼을 클릭하면 전체 크기 이미지의 히스토그램을 준비하여 표시합니다.</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>회색조:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>빨강: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>녹색: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>파랑: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>자동 스캔 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;지우개를 사용하면 특정 영역이 보정되지 않도록 할 수 있습니다. Alt 키를 누르면 이 도구의 동작이 반대로 됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>사식 (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>사진 품질 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>사진 품질 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>초안 (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Web (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>인치</translation>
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
        <translation>파이카</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>포인트</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>픽셀</translation>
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
        <translation>프레임 감지 안 함</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>프레임 설정 없음</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>일괄 스캔 시 자동 프레임 감지 수행</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>이미지를 처음 미리 볼 때, 또는 미리 보기 없이 일괄 스캔할 때 스캔 영역이 자동으로 조정됩니다.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>네거티브 모드에서는 아날로그 게인이 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>각 색상 채널의 아날로그 게인을 설정합니다.</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>특수</translation>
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
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation>공장 기본값</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>현재 선택한 이미지에 포함된 ICC 프로파일은 다음 이름으로 임시 저장됩니다:</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>Tonaquist 때문에 이전에 선택한 입력 프로파일은 무시됩니다</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>입력 프로파일 선택이 비활성화되어 있습니다. 먼저 &quot;입력 -&gt; 작업 공간&quot; 변환에 사용할 색상 관리 엔진을 선택하십시오.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>지각적</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>상대 색도계</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>절대 색도계</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>폴더 선택:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>새 태스크</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>자동 CCR</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>풍경</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>인물</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>골드</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>테크닉</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>저녁</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>야간</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS 캐스트</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H 캐스트</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S 캐스트</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>피부</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>내보내기</translation>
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
        <translation>경고</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>기본 제공 태스크의 대상 모드는 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>사운드 파일 선택</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>오디오 파일</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>잘못된 파일을 선택했습니다</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora에서 선택한 오디오 파일을 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>내부 색 공간을 선택하십시오.</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>활성화된 입력 프로파일이 자동 노출을 방해합니다.&lt;br&gt;따라서 자동 노출 옵션이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>주의!</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>내부 색 공간이 ECI RGB v2로 설정되었습니다.</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>내부 색 공간이 Adobe RGB로 설정되었습니다.</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>자동 노출이 색상 관리를 방해하므로 입력 프로파일이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>활성화하면 응용 프로그램이 느려질 수 있습니다!</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>대량의 데이터에 대해 추가 계산이 필요합니다! 응용 프로그램이 느려질 수 있으므로 신중하게 활성화하십시오.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>선택한 도구 대화 상자 사전 설정은 모든 스캔 프레임에서 사전 설정에 포함된 모든 대화 상자의 위치와 상태를 변경합니다. 사전 설정에 포함되지 않은 활성 도구는 재설정되고 닫힙니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>도구 사전 설정 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>같은 이름의 사전 설정이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>도구 사전 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>도구 사전 설정을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>재설정했습니다!</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora는 개인 업데이트 데이터를 보내기 전에 사용자의 허락을 구합니다.</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>태스크 이름:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>태스크 이름 </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation>이(가) 이미 있습니다! 먼저 제거하십시오.</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>현재 태스크 복제</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>다음 사용자 정의 태스크를 삭제하시겠습니까? </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>기본 제공 태스크는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>스캔 해상도가 너무 높습니다!</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>현재 설정은 스캐너의 최대 광학 해상도를 초과합니다.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>현재 설정으로는 디스크 공간이 부족해지기 전에 보관 실행을 %1회만 더 할 수 있습니다.</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>선택한 프레임 설정 %1은(는) 선택한 스캔 매체와 호환되지 않으므로 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>선택한 프레임 설정 %1은(는) 선택한 출력 색상 형식과 호환되지 않으므로 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>암호 변경됨</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>암호가 변경되었습니다!</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>암호가 설정되지 않았습니다!</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>단일 보관 모드를 시작할 수 없습니다!</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;기본값&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>자동 스캔 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>정확한 미리 보기가 활성화되었습니다.</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>전체 영역의 정확한 미리 보기가 활성화되었습니다.</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>정확한 미리 보기가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>정확한 미리 보기를 준비하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>자동 스캔 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;마커를 사용하면 선택한 이미지 영역의 감지 강도를 미세 조정할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;지우개를 사용하면 특정 영역이 보정되지 않도록 할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>사전 설정 저장</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>색상 재설정</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>새 사전 설정</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>사전 설정 이름:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>크기 조정 설정</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>보간 알고리즘</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Tonaquist 프로파일을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>프로파일이 이미 있습니다!</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>다른 이름으로 프로파일 저장</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>필름 이름 (제조업체 브랜드 유형):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>자동 스캔 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>자동 선명도 약하게 (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>자동 선명도 약하게</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>자동 선명도</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>자동 선명도 강하게</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>자동 선명도 강하게 (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>사용자 지정</translation>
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
        <translation>보관</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>보관</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>이름이 지정되지 않았습니다!</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>경로가 지정되지 않았습니다!</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>지정한 경로가 없으며 만들 수도 없습니다!</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>지정한 경로는 폴더가 아닙니다!</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>선택한 출력 색상 형식과 프레임 설정이 호환되지 않습니다!</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>선택한 스캔 매체와 프레임 설정이 호환되지 않습니다!</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>출력 크기가 지정되지 않았습니다!</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>프레임 설정 없음</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>암호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>이전 암호가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>환경 설정 저장</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 환경 설정 (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>환경 설정을 저장할 수 없습니다.</translation>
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
        <translation>회전</translation>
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
        <translation>채도</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>크기 조정</translation>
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
        <translation>탐색기</translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation>처리된 파일</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>만든 날짜/시간</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>%1에서 표시</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>저장된 폴더</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>처리된 파일의 이름</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>미리 보기 이미지입니다. 표 아래쪽의 슬라이더로 이미지 크기를 변경할 수 있습니다</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>처리된 이미지를 보려면 눈 모양 아이콘을 클릭하십시오. 기본 이미지 뷰어에서 열립니다.</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>처리된 이미지 파일의 크기</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>파일이 처리된 날짜 및 시간</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>파일이 들어 있는 폴더가 아직 있습니까? %1 아이콘을 클릭하면 열립니다</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>처리된 이미지가 저장된 폴더의 경로</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>네트워크 연결에 문제가 있습니다.</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>업로드한 이미지를 Flickr 포토스트림에서 보기</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Flickr 계정:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>새 세트</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Flickr에 연결하는 중 문제가 발생했습니다.
나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Flickr에 공유하지 못했습니다</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Flickr에 공유</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>웹 브라우저에서 인증을 완료한 후 확인 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation>포토스트림</translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation>폴더 선택:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>폴더 선택:</translation>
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
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>인치</translation>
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
        <translation>파이카</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>포인트</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>픽셀</translation>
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
        <translation>해상도</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>최대 해상도</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>예제 파일 보기</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>예제 파일을 찾을 수 없습니다: </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>미리 보기 HTML 파일을 생성할 수 없습니다: </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>최대 이미지 크기를</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>초과했습니다</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0은</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>최대 4 GB의 파일 크기만 지원합니다</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG가 지원하는 영역은</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>최대 65535x65535픽셀입니다</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000이 지원하는 영역은</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>최대 65535x65535픽셀입니다</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD가 지원하는 영역은</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>최대 30000x30000픽셀입니다</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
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
        <translation>파이카</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>포인트</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>매우 작게</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>매우 크게</translation>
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
        <translation>8x10인치</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12인치</translation>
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
        <translation>표준 TV</translation>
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
        <translation>높음 (600 ppi)</translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>표준 (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>낮음 (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>진한 회색</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>연한 회색</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>색상 직접 선택</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>전체 화면 모드를 준비하는 중...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>&quot;조명 끄기&quot; 보기를 종료하려면 ESC 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>전체 화면 보기를 종료하려면 ESC 키를 누르십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>활성 스캔 프레임이 보이는 영역 밖에 있습니다.</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>&quot;조명 끄기&quot; 보기는 활성 스캔 프레임이 미리 보기 영역에 보이는 경우에만 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>예상 체크섬</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>실제 체크섬</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>주의! RAW 이미지 데이터가 만들어진 후 수정되었습니다.</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>입력 CMS 프로파일을 찾을 수 없어 기본값으로 되돌렸습니다. 필요한 프로파일:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>한 프레임의 설정을 복사하여 하나 이상의 프레임에 붙여 넣습니다</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>소스</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>출력</translation>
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
        <translation>PDF 도움말 문서 열기</translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
</context>
<context>
    <name>CqvHistoryWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>홀더가 평판 위의 올바른 위치에 놓여 있지 않습니다. 조정하십시오.</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>자동 프레임 감지 결과를 개선하려면 홀더를 올바른 위치에 놓으십시오.</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>프레임 감지에는 프리스캔이 필요합니다. 프리스캔 후에 프레임 감지를 사용하십시오.</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Velmora에서 지금 자동 프리스캔을 수행하시겠습니까?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>보이는 영역이 너무 작습니다!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>필름 홀더 기반 프레임 감지는 (%1/%2) mm 크기의 미리 정의된 영역을 검색합니다. 현재 보이는 영역의 크기는 (%3/%4) mm에 불과하므로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>보이는 영역에 유효한 데이터가 없습니다!</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>필름 홀더 기반 프레임 감지는 (%1/%2) mm 크기의 미리 정의된 영역을 검색합니다. 현재 보이는 영역에는 이 크기의 영역이 없으므로 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>핫 폴더: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>%1 폴더가 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>%1(이)라는 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>%1 폴더에 대한 쓰기 권한이 없습니다</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>이름이 지정되지 않았습니다!</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>&apos;%1&apos;은(는) 파일 이름으로 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>%1 폴더는 이미 사용 중입니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>프레임 설정 %1이(가) 더 이상 없습니다!</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>%1 폴더 %2이(가) 없으며 만들 수도 없습니다</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>일시 중지 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>감시 중</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>보통</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>긴급</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>HotFolder %1과(와) HotFolder %2이(가) 서로를 입력으로 사용합니다. 한쪽의 결과가 다른 쪽에서 끝없이 다시 처리됩니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>%1 폴더 %2은(는) 절대 경로가 아닙니다. HotFolder는 폴더를 루트부터 지정합니다(예: /home/scans/in)</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>프레임 설정 %1을(를) 사용할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>보관 폴더는 핫 폴더가 처리되지 않은 원본 파일을 옮기는 폴더입니다.</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>보관 폴더</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>처리가 성공적으로 완료된 후 핫 폴더가 처리되지 않은 원본 파일을 옮길 폴더를 지정하십시오. 여러 핫 폴더가 같은 보관 폴더를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>폴더 아이콘을 클릭하여 폴더를 선택하거나 새로 만드십시오. 입력, 대상, 보관 및 오류 폴더는 서로 다른 폴더로 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>핫 폴더가 들어오는 파일을 감시할 입력 폴더</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>시스템 파일 브라우저를 열어 폴더 지정</translation>
    </message>
    <message>
        <source>error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>핫 폴더의 이름</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>핫 폴더 설명</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>핫 폴더 우선순위입니다. 우선순위가 높은 핫 폴더가 낮은 핫 폴더보다 먼저 처리됩니다</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>오류 설명</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>기본 특성</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>새 핫 폴더의 기본 특성을 지정하십시오. 핫 폴더 이름과 설명(선택 사항)을 입력하고 우선순위를 선택합니다. 여러 핫 폴더가 동시에 처리 중이면 우선순위가 높은 핫 폴더가 더 빠르게 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>&apos;%1&apos; 이름이 고유하지 않습니다!</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>프레임 설정이 없습니다:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>나열된 프레임 설정은 현재 실행 중인 핫 폴더에서 사용 중이므로 제거할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>나열된 프레임 설정이 핫 폴더에 할당되어 있습니다: %1!
정말 삭제하시겠습니까? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>이 프레임 설정은 삭제할 수 없습니다!</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>프레임 설정 삭제</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>일부 핫 폴더가 유효하지 않습니다!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>새 핫 폴더를 만들었습니다.</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>핫 폴더를 실행할 준비가 되었습니다. 기본 창 오른쪽 아래의 전체 시작 버튼을 클릭하면 모든 핫 폴더가 시작됩니다. 표 보기에서는 시작/중지 열의 항목을 클릭하여 개별 핫 폴더를 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>새로 만든 핫 폴더가 유효하지 않습니다!</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>핫 폴더가 변경되지 않았습니다!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>경고!</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>저장되지 않은 변경 내용!</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>핫 폴더 %1 설정에 저장되지 않은 변경 내용이 있습니다. 자동으로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>사본</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>현재 오류가 없는 핫 폴더만 복사할 수 있습니다</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>오류 설명:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>핫 폴더 삭제</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>선택한 핫 폴더를 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>일부 핫 폴더를 시작할 수 없습니다:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>핫 폴더가 처리 중입니다</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>일부 핫 폴더가 현재 처리 중입니다! 처리를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>정의 %1을(를) 사용할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>컬러 서버의 옵션을 모두 읽을 수 없어(%1) 어떤 HotFolder가 실행 중이었는지도 알 수 없습니다. 다음 HotFolder는 시작할 때까지 일시 중지됩니다: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>HotFolder가 일시 중지되었습니다</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>대상 폴더는 핫 폴더가 처리된 파일을 저장하는 폴더입니다.</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>대상 폴더를 지정하십시오. 핫 폴더가 처리된 이미지를 이 폴더에 저장합니다. 여러 핫 폴더가 같은 대상 폴더를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>폴더 아이콘을 클릭하여 폴더를 선택하거나 새로 만드십시오. 입력, 대상, 보관 및 오류 폴더는 서로 다른 폴더로 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>오류 폴더는 핫 폴더가 처리할 수 없는 파일을 저장하는 폴더입니다.</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>오류 폴더</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>오류 없이 처리할 수 없는 파일을 핫 폴더가 옮길 폴더를 지정하십시오. 여러 핫 폴더가 같은 오류 폴더를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>폴더 아이콘을 클릭하여 폴더를 선택하거나 새로 만드십시오. 입력, 대상, 보관 및 오류 폴더는 서로 다른 폴더로 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>파일 크기 제한</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>처리된 이미지의 최대 너비와 높이를 설정하려면 켜십시오</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>처리된 이미지의 최대 너비</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>처리된 이미지의 최대 높이</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>출력 해상도 지정</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>출력 해상도를 지정하려면 켜십시오</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>출력 해상도(ppi)</translation>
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
        <translation>선택 사항: 출력 크기</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>처리된 이미지 파일의 출력 크기 제한(픽셀 x 픽셀) 또는 출력 해상도(ppi)를 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>제한은 지정한 크기나 해상도를 초과하는 이미지에만 적용됩니다. 더 작은 이미지는 크기가 조정되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>JPEG 압축 품질</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8비트</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16비트</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>선택 사항: 파일 형식</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>드롭다운 메뉴에서 처리된 파일의 파일 형식을 선택하십시오. .jpg 또는 .jpg2를 선택하면 이미지 품질, 즉 이미지 압축률도 지정할 수 있습니다. 품질이 낮을수록 파일 크기가 작아집니다. 일부 파일 형식에서는 8비트와 16비트 이미지 데이터 중에서 선택할 수도 있습니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Velmora 또는 RIR에서 만든 사전 설정을 선택하십시오</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;프레임 설정에 정의된 관리 필터에 대한 자세한 설명을 표시합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>사전 설정 목록 새로 고침</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>클릭하여 응용 프로그램 열기</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation>핫 폴더 사전 설정</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>핫 폴더 사전 설정은 자주 사용하는 매개 변수와 도구의 모음으로, Velmora 스캐너 소프트웨어나 Velmora RIR 소프트웨어의 &quot;프레임&quot; 메뉴에 있는 &quot;핫 폴더 사전 설정으로 내보내기&quot; 명령으로 내보낼 수 있습니다. 드롭다운 목록에서 핫 폴더 사전 설정을 선택하면 핫 폴더가 자동으로 적용합니다.</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>아직 핫 폴더 사전 설정을 만들지 않았거나 새로 만들려면, 아래의 Velmora 아이콘을 클릭하여 Velmora 또는 Velmora RIR을 시작하고 새 핫 폴더 사전 설정을 준비할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>이 Setup-Navrel을 열어 둔 채로, 새 사전 설정을 내보낸 후 옆의 &quot;다시 불러오기&quot; 버튼을 클릭하여 목록을 새로 고칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>응용 프로그램이 이미 실행 중입니다. 앞으로 가져옵니다.</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>응용 프로그램이 시작되었습니다</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>응용 프로그램을 시작할 수 없습니다. 로그 파일을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>자동 이미지 최적화 선택</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>이미지 자동 보정</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>자동 이미지 최적화</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>자동 이미지 최적화는 하이라이트, 섀도 및 밝기 측면에서 이미지를 최적화합니다.</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>대부분의 용도에 맞는 일반 최적화 사전 설정(&quot;자동&quot;)을 색상 캐스트 제거(CCR) 포함 여부에 따라 선택하거나, 아래 드롭다운 메뉴에서 일반적인 설정용 최적화 사전 설정을 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>소개</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>이 Setup-Navrel은 새 핫 폴더의 구성 과정을 안내합니다.</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>다음 단계에서 핫 폴더의 이름과 설명을 입력합니다. 또한 입력 폴더, 대상 폴더, 오류 폴더, 보관 폴더로 사용할 서로 다른 폴더 네 개를 지정합니다.</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>입력 폴더에 놓인 이미지는 설정에 따라 자동으로 조정됩니다. 처리된 파일은 대상 폴더로 옮겨집니다. 또한 원본 이미지는 백업으로 입력 폴더에서 보관 폴더로 옮겨집니다. 오류 없이 처리할 수 없는 파일은 오류 폴더로 옮겨집니다.</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>마지막으로, 이미지에 적용할 최적화 도구와 설정을 선택합니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>시작/중지</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>입력 폴더</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>오류 폴더</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>보관 폴더</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>해당 핫 폴더에서 파일 처리를 시작하거나 중지하려면 클릭하십시오</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>핫 폴더의 처리 상태: 일시 중지 중, 감시 중 또는 처리 중</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>핫 폴더의 이름</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>핫 폴더의 사전 설정</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>핫 폴더의 우선순위입니다. 새로 들어오는 태스크는 핫 폴더 우선순위에 따라 예약됩니다.</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>들어오는 파일을 감시하는 로컬 파일 시스템의 입력 폴더입니다. 이 특성은 필수입니다.</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>처리된 파일을 저장하는 로컬 파일 시스템의 대상 폴더입니다. 이 특성은 필수입니다.</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>처리 중 오류가 발생한 파일을 옮기는 로컬 파일 시스템의 오류 폴더입니다.</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>처리가 성공한 후 파일을 옮기는 로컬 파일 시스템의 보관 폴더입니다.</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>핫 폴더가 유효하지 않습니다:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>핫 폴더 Setup-Navrel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>%1 폴더가 없으며 만들 수도 없습니다. 해당 폴더에 대한 쓰기 권한이 있는지 확인하고 다시 시도하거나 다른 이름을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>입력 폴더는 핫 폴더가 들어오는 파일을 감시하는 폴더입니다.</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>입력 폴더</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>핫 폴더는 %1서로 다른%2 폴더 네 개를 사용합니다. 처리할 이미지가 들어오는지 핫 폴더가 확인할 입력 폴더를 지정하십시오. 여러 핫 폴더가 같은 입력 폴더를 감시할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>폴더 아이콘을 클릭하여 폴더를 선택하거나 새로 만드십시오. 입력, 대상, 보관 및 오류 폴더는 서로 다른 폴더로 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>핫 폴더 만들기 첫 단계</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>핫 폴더를 만드는 과정을 단계별로 안내하는 Setup-Navrel을 사용하거나 </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: 추가 버튼을 눌러 표에 새 핫 폴더 항목을 만듭니다</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: &quot;이름&quot; 필드에 핫 폴더 이름을 입력합니다</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: 선택 사항: &quot;설명&quot; 필드에 설명을 입력합니다</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: 선택 사항: 새로 고침 버튼을 누르고 프레임 설정을</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (Varnel에서 만든) &quot;프레임 설정&quot; 메뉴에서 선택합니다</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     또는</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     CMS 및 내보내기 탭을 열어 추가로 설정합니다</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: 선택 사항: &quot;우선순위&quot; 메뉴에서 우선순위를 선택합니다</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: 입력 폴더와 대상 폴더를 만들고 지정합니다</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: 오류 폴더와 보관 폴더를 만들고 지정합니다</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: 오른쪽 아래의 저장 버튼을 눌러 핫 폴더를 만듭니다</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>정보!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>새 핫 폴더의 최소 설정이 완료되었습니다. 파일 형식이나 출력 크기를 변경하려는 경우 선택 단계가 두 개 있습니다. 이 설정을 건너뛰면 파일 형식, 출력 크기 및 해상도는 그대로 유지됩니다. &quot;완료&quot; 버튼으로 핫 폴더 구성을 마치십시오.</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>프로파일 편집기</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>2단계 중 1단계</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>중립 타깃 인쇄</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>모든 타깃 (기본값)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>중간 톤</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>하이라이트</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>프로파일 편집기</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>2단계 중 2단계</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>프로파일 조정</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>샘플 이미지 열기</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>프로파일 관리자</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>프로파일 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>프로파일 비활성화</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>프로파일 활성화</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>선택한 ICC 프로파일을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>선택한 프로파일 중 일부를 삭제할 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>테스트 차트</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>중간 톤</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>프로파일 편집기</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>단계 크기:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>편집됨</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>편집한 ICC 프로파일 저장</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>프로파일</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>경고</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>편집한 프로파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>프로파일이 변경되지 않았습니다.
편집을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>사용자가 취소함</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame 오류</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>미리 보기 오류</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>FindFrameIT8 오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>바코드가 없습니다</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>잘못된 타깃 유형</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>잘못된 IT8 타깃 유형입니다!</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>감지된 바코드가 선택한 타깃 유형과 일치하지 않습니다. 캘리브레이션을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>서로 다른 타깃 유형</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>IT8 타깃 유형이 서로 다릅니다!</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>감지된 바코드가 다릅니다! 바코드가 같은 타깃을 사용하여 캘리브레이션을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>참조 오류</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>차트 오류</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>측정 오류</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>패치 균일성 오류</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>회색조 선형성 오류</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>평균 패치 균일성 오류</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>CreateICC 오류</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta-E가 너무 큽니다</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC 오류</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC 오류</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>ICC 프로파일 저장 이름:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>모든 프로파일 (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>입력 &quot;%1&quot;의 일부 문자가 바뀌었습니다.
결과는 &quot;%2&quot;입니다.
동의하십니까?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>사용할 수 있는 문자: 영문 대소문자, 숫자, _, ., +, -, 공백, ( 및 ).</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>ICC 프로파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>최대 40자 길이의 파일 이름을 선택하십시오.
선택한 이름 &quot;%1&quot;의 길이는 %2자입니다(확장자 포함).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>이 ICC 프로파일이 이미 있습니다!
덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>자동 IT8</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>IT8 캘리브레이션</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>또는</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>&quot;시작&quot; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>프리스캔</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>IT8 차트 찾기</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>첫 번째</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>두 번째</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>세 번째</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>%1 슬라이드 확대/축소</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>다시 시도하려면 &apos;시작&apos; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>그림과 같이 스캔 프레임을 조정하십시오.
그런 다음 &quot;시작&quot; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>IT8 방향 찾기</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>바코드 읽는 중</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>참조 파일 검색 중</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>현재 캘리브레이션 타깃 페이지를 슬라이드 %1(으)로 바꾸고 &quot;시작&quot; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>ICC 프로파일 만들기</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>파일이 마지막 행 전에 끝납니다</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;없음&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>곡선 숨기기</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>곡선 표시</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>RGB 표시</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>CMY 표시</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>인치</translation>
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
        <translation>파이카</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>포인트</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>RIR 모드</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Kodachrome 모드</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>네거티브 모드</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>적외선</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>입력 &lt;html&gt;&amp;#8594;&lt;/html&gt; 내부</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>내부 &lt;html&gt;&amp;#8594;&lt;/html&gt; 모니터</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>내부 &lt;html&gt;&amp;#8594;&lt;/html&gt; 출력</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로파일</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>입력 경로</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>내부 경로</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>회색 경로</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>출력/프린터</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>출력/프린터 경로</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>지각적</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>상대 색도계</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>절대 색도계</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>렌더링 의도</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>ICC 프로파일 포함</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>포함할 프로파일</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>포함할 프로파일 경로</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>색상 관리</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>사진 설정</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>중간 톤</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>검정 한계 - 빨강</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>검정 한계 - 녹색</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>검정 한계 - 파랑</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>검정 한계 - 시안</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>검정 한계 - 마젠타</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>검정 한계 - 노랑</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>흰색 한계 - 빨강</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>흰색 한계 - 녹색</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>흰색 한계 - 파랑</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>흰색 한계 - 시안</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>흰색 한계 - 마젠타</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>흰색 한계 - 노랑</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>최소 빨강</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>최소 녹색</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>최소 파랑</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>최소 시안</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>최소 마젠타</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>최소 노랑</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>최대 빨강</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>최대 녹색</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>최대 파랑</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>최대 시안</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>최대 마젠타</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>최대 노랑</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>색 공간 압축</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>색상 캐스트 제거</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>더 밝게</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>더 강하게</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>더 약하게</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>더 칙칙하게</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>더 따뜻하게</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>더 차갑게</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>마젠타 줄이기</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>마젠타 늘리기</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>빨강 늘리기</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>시안 늘리기</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>하늘색 늘리기</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>녹색 늘리기</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>파랑 늘리기</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>주황 늘리기</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>시안</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>반경 수준</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>섀도 너비</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>어두운 한계</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>세기</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>과도한 선명도</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>어두운 부분 선명도</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>밝은 부분 선명도</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>보정 모드</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>결함 크기</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>망점 (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>텍스트 유지</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Gamma Out</source>
        <translation>출력 감마</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>밝기 빨강</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>밝기 녹색</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>밝기 파랑</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>대비 빨강</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>대비 녹색</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>대비 파랑</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>하이라이트 빨강</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>하이라이트 녹색</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>하이라이트 파랑</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>중간 톤 빨강</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>중간 톤 녹색</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>중간 톤 파랑</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>섀도 빨강</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>섀도 녹색</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>섀도 파랑</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>처리 목록과 필터 목록을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (레이어 %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (레이어 %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (레이어 %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>부드러운 섀도</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>결함 유형</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>&apos;모든 결함 처리&apos;</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>&apos;검은 결함 처리&apos;</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>&apos;흰 결함 처리&apos;</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>색상 매트릭스 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>색상 매트릭스 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>휘도 값</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>파랑 가중치</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>녹색 가중치</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>빨강 가중치</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>기준점 빨강 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>기준점 녹색 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>기준점 파랑 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>기준점 시안 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>기준점 마젠타 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>기준점 노랑 (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>기준점 중립 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>기준점 (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>저장... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>PDF를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>이미지로 저장... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>동영상 URL을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora에서 시작 동영상의 올바른 URL을 가져올 수 없습니다.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>동영상은 다음 위치에서 볼 수 있습니다:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>파일 형식 버전</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>서비스 식별자</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>봉투 번호</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>봉투 우선순위</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>보낸 날짜</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>보낸 시간</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>ARM 식별자</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>ARM 버전</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>개체 유형 참조</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>개체 특성 참조</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>개체 이름</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>편집 상태</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>편집 업데이트</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>긴급도</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>주제 참조</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>보조 범주</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>고정 식별자</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>콘텐츠 위치 코드</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>콘텐츠 위치 이름</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>릴리스 날짜</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>릴리스 시간</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>만료 날짜</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>만료 시간</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>특별 지침</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>권장 조치</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>참조 서비스</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>참조 날짜</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>참조 번호</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>만든 시간</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>디지털 작성 날짜</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>디지털 작성 시간</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>작성 프로그램</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>프로그램 버전</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>개체 주기</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>작성자 직함</translation>
    </message>
    <message>
        <source>City</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>세부 위치</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>시/도</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>국가 코드</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>국가 이름</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>원래 전송 참조</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>헤드라인</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>크레디트</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>저작권 고지</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>캡션 요약</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>캡션 작성자</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>래스터화된 캡션</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>이미지 유형</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>이미지 방향</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>언어 식별자</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>작업 관리자</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>작업 동작</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>작업 열기</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>새 작업 만들기</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>작업 저장</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>현재 작업의 설정 재설정</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>선택한 항목 삭제</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>현재 불러온 작업 목록</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>현재 작업 처리 취소</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>작업 불러오기 취소</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>작업 저장 취소</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>이 도구를 비활성화하고 대화 상자를 닫으려면 현재 작업이 끝날 때까지 기다리거나 작업을 취소하십시오.</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>이 도구를 비활성화하고 대화 상자 닫기</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>작업 불러오기</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>불러올 작업이 없습니다</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>분석 중</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>현재 작업:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora에서 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora에서 일부 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>작업 관리자에 추가한 후에는 파일을 제거하거나 이름을 바꾸지 마십시오. 파일 이름을 바꾸거나 제거한 경우 변경 내용을 되돌린 후 다시 시도하거나 처음부터 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>모든 필터 설정</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>이미지 자동 보정 적용</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>스캔 크기 설정 복사</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>출력 경로 포함</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>출력 파일 이름 포함</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>해상도 포함</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>프레임 감지</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>이미지 방향 포함</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>색상 형식 및 비트 심도</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>%1 추출 및 적용</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>설정 선택 및 적용</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>활성화하면 이 필터 설정이 복사됩니다</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>사용할 수 있는 필터가 없습니다</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>활성화하면 모든 필터가 복사됩니다</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Kodachrome 모드</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>네거티브 모드</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>포지티브 모드</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 감광 재료 유형이 복사됩니다</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 색상 형식과 비트 심도가 복사됩니다</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 이미지를 불러온 후 프레임 감지가 적용됩니다</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 이미지를 불러오거나 스캔한 후 이미지 자동 보정이 적용됩니다</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 이미지 방향이 복사됩니다</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 스캔 크기 설정이 복사됩니다</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 스캔 해상도 설정이 복사됩니다</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 출력 경로가 복사됩니다</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>활성화하면 출력 파일 이름이 복사됩니다</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>작업 매개 변수 붙여 넣기</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>작업 항목을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>프레임 번호</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden 연결됨:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Taskwarden
연결 없음</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>작업 관리자 iOS
모니터링 비활성화됨</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Tonaquist 프로파일 불러오는 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>Velmora 도움말은 프로그램의 온라인 도움말(도움말 메뉴)에서 볼 수 있습니다.
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>지원팀 연락: 프로그램의 도움말 메뉴에 있는 지원 요청을 이용하십시오. 이 파일이 함께 전송됩니다.
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>이 파일에는 지원팀을 위한 정보가 들어 있습니다. 보내기 전에 공유하고 싶지 않은 부분은 삭제해도 됩니다.
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>농도계</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> 미리 보기</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> 설정</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>내비게이터</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>태스크</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>관리</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>처리됨</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>모든 핫 폴더 시작</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>모든 핫 폴더 중지</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>새 핫 폴더를 만드는 과정을 단계별로 안내하는 Setup-Navrel을 엽니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>새 핫 폴더를 추가합니다. 현재 선택한 핫 폴더의 선택을 해제하고 새 값을 입력할 수 있도록 핫 폴더 특성을 지웁니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>선택한 핫 폴더 제거</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>선택한 핫 폴더 복사</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>핫 폴더의 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>핫 폴더 설명</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Velmora 또는 RIR에서 만든 사전 설정을 선택하십시오</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>프레임 설정에 정의된 관리 대상 필터의 자세한 설명을 표시합니다.</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>새 설정 사전 설정을 만든 경우 사전 설정 목록을 새로 고칩니다</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>핫 폴더 우선순위입니다. 우선순위가 높은 핫 폴더가 낮은 핫 폴더보다 먼저 처리됩니다</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>입력 폴더</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>핫 폴더가 들어오는 파일을 감시할 입력 폴더</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>핫 폴더가 처리된 파일을 저장할 대상 폴더</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>오류 폴더</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>처리에 실패한 경우 핫 폴더가 원본 파일을 옮길 오류 폴더</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>보관 폴더</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>처리 후 핫 폴더가 원본 파일을 옮길 보관 폴더</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>변경한 특성을 핫 폴더에 저장</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>기본 입력 프로파일</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>포함된 프로파일 우선</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>작업 공간</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>출력 프로파일</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>렌더링 의도</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>이미지 자동 보정</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>프레임 감지</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>파일 이름 변경:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>파일 크기 제한</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>출력 해상도 지정</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>더 큰 썸네일을 위해 행 높이 변경</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>핫 폴더 만들기, 수정 또는 삭제</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>현재 실행 중인 핫 폴더 프로세스 보기</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>완료된 핫 폴더 프로세스 보기</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Kelvara 응용 프로그램의 환경 설정 변경</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>지정 안 됨</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>지각적</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>상대 색도계</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>절대 색도계</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8비트</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16비트</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>새 프레임 설정이 1개 있었습니다!</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>새 프레임 설정이 %1개 있었습니다!</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>새 프레임 설정을 찾지 못했으며 기존 프레임 설정도 삭제되지 않았습니다!</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>프레임 설정 1개가 제거되었습니다!</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>프레임 설정 %1개가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>프레임 설정을 다시 불러왔습니다!</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>세부 정보 숨기기</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>선택한 핫 폴더의 자세한 특성이 있는 창 아래쪽 부분을 숨깁니다.</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>세부 정보 표시</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>선택한 핫 폴더의 자세한 특성이 있는 창 아래쪽 부분을 표시합니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>활성화하면 사용자 인터페이스를 닫아도 핫 폴더가 계속 실행됩니다. 시스템 알림 영역의 핫 폴더 아이콘을 클릭하면 사용자 인터페이스를 다시 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>활성화하면 컴퓨터를 시작할 때 핫 폴더가 자동으로 시작됩니다</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>애니메이션 시간</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>도크 위젯 애니메이션 속도를 설정합니다. 슬라이더로 애니메이션 시간을 1초(느림)에서 0초(빠름, 애니메이션 없음) 사이로 조정합니다.</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>사용자 인터페이스의 여러 요소에 대한 애니메이션 속도를 설정합니다. 슬라이더로 애니메이션 시간을 1초(느림)에서 0초(빠름, 애니메이션 없음) 사이로 조정합니다.</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>데이터베이스에 이전 항목 유지</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>처리된 파일의 이전 항목을 데이터베이스에 유지할 일수입니다. 값이 0이면 항목이 영구적으로 유지됩니다.</translation>
    </message>
    <message>
        <source>for </source>
        <translation>기간: </translation>
    </message>
    <message>
        <source> days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>처리된 파일의 이전 항목을 데이터베이스에 유지할 일수입니다.</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>파일 처리 시작 정렬 기준</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>핫 폴더가 시작되면 입력 폴더를 분석합니다. 메뉴에서 선택한 값에 따라 현재 이미지 파일 목록이 정렬된 후 처리됩니다.</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>이미지 보기 응용 프로그램 설정</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>이미지 파일을 볼 응용 프로그램을 선택하십시오. 선택하지 않으면 기본 이미지 뷰어가 사용됩니다.</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;기본 이미지 뷰어&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>응용 프로그램을 선택하는 대화 상자 열기</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>설정된 이미지 뷰어를 열려면 클릭하십시오</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>이미지로 테스트</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>선택한 프레임 설정 제거</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>표시한 프레임 설정 삭제</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>삭제할 프레임 설정 선택</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...마스크 처리 중 </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>마스크_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;새 다각형 마스크&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;새 경로 마스크&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;새 브러시 마스크&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;편집&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;반전&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;이동&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;추가&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;빼기&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;삭제&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;동작 없음&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>서버에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>동영상을 열 수 없습니다. 디스크에서 동영상 파일을 찾을 수 없으며 Velmora에는 파일을 다운로드할 권한이 없습니다.
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>이 도구를 최소화하여 항목 하나만 표시</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>이 도구의 대화 상자 창을 최소화 전 크기로 되돌리기</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>이 도구를 비활성화하고 대화 상자 닫기</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Velmora 지원 요청</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;문제에 대한 간단한 설명을 입력하고 &quot;요청 보내기&quot;를 클릭하십시오.&lt;/p&gt;&lt;p&gt;지원 분석을 위해 환경 설정과 로그 데이터가 첨부됩니다. 모든 데이터는 암호화된 연결을 통해 전송됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>언어 선택:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>전자 메일 주소: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>전자 메일 주소 확인: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>티켓 번호(선택 사항): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>문제를 여기에 설명하십시오: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>환경 설정 재설정</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>요청 보내기</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>데이터를 전송하지 못했습니다</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 전자 메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>전자 메일 주소를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>올바른 티켓 번호를 입력하거나 해당 텍스트 필드에 문제를 설명하십시오.</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>올바른 티켓 번호를 입력하거나 이 필드를 비워 두십시오.</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>로그 및 환경 설정 파일을 찾지 못했습니다! 지원 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora에서 환경 설정 보관 파일을 열지 못했습니다. 지원 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora에서 필요한 데이터를 전송하지 못했습니다.
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>이 오류 메시지가 다시 나타나면 지원 담당자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>데이터를 전송했습니다</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora에서 필요한 데이터를 전송했습니다.
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>이 대화 상자를 닫아도 됩니다.</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>SSL 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora에서 서버와의 보안 연결을
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>설정하지 못했습니다. 다음 SSL 오류가
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>발생했습니다:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>캡션:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>이미지 설명 텍스트 필드</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>캡션 작성자:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>IPTC 데이터 작성자 이름 텍스트 필드</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>헤드라인:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>이미지 헤드라인 텍스트 필드</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>특별 지침:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>특별 지침 텍스트 필드</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>작성자:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>이미지 작성자 이름 텍스트 필드</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>작성자 직함:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>이미지 작성자가 이미지에 붙인 제목 텍스트 필드</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>크레디트:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>크레디트 텍스트 필드(일반적으로 사진가 및 사진 에이전시)</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>출처:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>이 이미지를 처음 게시한 곳의 텍스트 필드</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>개체 이름:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>이 이미지의 정식 이름(주로 파일 이름) 텍스트 필드</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>만든 날짜:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>만든 날짜 선택</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>도시:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>작성된 도시 텍스트 필드</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>시/도:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>작성된 시/도 텍스트 필드</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>국가 이름:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>작성된 국가 텍스트 필드</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>원래 전송 참조:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>이미지가 처음 전송된 위치 텍스트 필드</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>저작권 고지:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>연도, 전체 또는 부분 보호, 저작권자 이름 등 저작권 고지 텍스트 필드</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>파일 불러오기</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>이미지 설명</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>캡션</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>크레디트</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>만든 날짜로 &apos;오늘&apos; 선택</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>키워드나 핵심 문구를 입력하고 Enter 키를 누르십시오</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>이 이미지를 설명하는 키워드 목록</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>새 키워드 추가</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>키워드를 선택하고 새 키워드를 입력한 후 이 버튼을 클릭하면 바뀝니다</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>선택한 키워드 삭제</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>최대 길이에 도달했습니다</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>IPTC 값을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>파일이 너무 커서 IPTC 값을 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>파일에 IPTC 값이 없습니다.</translation>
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
        <translation>품질</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>이미지 품질을 설정합니다. 품질이 높을수록 파일이 커집니다</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>사전 설정 품질 계수 선택</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>품질 계수(백분율)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>기준선 (표준)</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>표준 JPEG 압축</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>기준선 (최적화)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>작은 파일 크기에 맞게 압축을 최적화합니다. 파일 열기가 약간 느려질 수 있습니다</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>프로그레시브</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>웹용으로 압축을 최적화합니다. 파일이 약간 커질 수 있습니다</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>손실</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>무손실</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>압축 유형 선택</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>압축 유형 선택</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>품질로 이미지 압축을 설정합니다. 품질이 높을수록 파일이 커집니다</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>사전 설정 품질 계수 선택</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>품질 계수(백분율)</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>압축률로 이미지 압축을 설정합니다. 비율이 작을수록 파일이 커집니다</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>파일 크기로 이미지 압축을 설정합니다. 파일 크기가 작을수록 이미지 품질이 낮아집니다</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>예상 파일 크기</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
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
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>매거진 설정</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>현재 위치:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>최대 슬라이드 수:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>회전식 매거진</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>스캔할 슬라이드</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>현재 위치부터 스캔할 슬라이드 수:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>현재 위치부터 매거진 끝까지 스캔:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>선택한 슬라이드 스캔 (예: 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>개요 스캔이 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>인쇄자</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>잉크</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* &quot;입력 -&gt; 내부&quot;의 색상 관리가 비활성화되어 있습니다!
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* 입력 프로파일이 설정되지 않았습니다.
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* 표준 입력 프로파일을 사용하고 있습니다. 개별 IT8 스캐너 캘리브레이션으로 결과를 최적화하십시오.
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* 내부 프로파일이 설정되지 않았습니다.
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* 내부 프로파일은 AdobeRGB (1998)로 설정해야 합니다.
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>색상 관리 설정이 프린터 캘리브레이션에 적합하지 않은 것 같습니다.
최적의 결과를 얻으려면 IT8 스캐너 캘리브레이션을 실행하고 반사 원고용 Velmora IT8 타깃을 사용하십시오.</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>&quot;환경 설정 &gt; CMS&quot;에서 입력 프로파일, 내부 프로파일 및 색상 일치를 확인하십시오.
자세한 오류 메시지:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>지금 IT8 스캐너 캘리브레이션을 실행하거나, 이미 스캐너를 캘리브레이션했다면 CMS 설정을 확인하십시오.
현재 설정을 유지하려면 &quot;무시&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>스캐너 캘리브레이션</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>다시 스캔하시겠습니까?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>&quot;시작&quot; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>그림과 같이 스캔 프레임을 조정하십시오.
그런 다음 &quot;시작&quot; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>프리스캔</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>캘리브레이션 차트 찾기</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>미리 보기 이미지 가져오는 중</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>캘리브레이션 차트 방향 찾기</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>참조 파일 검색 중</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>패치 측정 중</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>스캔 &amp; 전처리가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>ICC 프로파일 만들기</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>프로파일 작성이 완료되어 프로파일을 저장하는 중입니다.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>프로파일링 타깃을 찾을 수 없습니다! 평판 위에 올바른 프로파일링 타깃을 놓으십시오!</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>새 ICC 프린터 프로파일을 만들어 저장했습니다.</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>만든 프로파일이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
이 대화 상자를 끝내려면 &quot;마침&quot;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>스캔하고 측정한 데이터가 아직 처리되지 않았습니다. ICC 프로파일을 만들지 않고 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>타깃을 찾지 못해 사용자가 취소했습니다.</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>측정 결과가 예상 결과와 일치하지 않습니다. 투과 원고 장치 덮개와 스캐너 덮개를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>프리스캔 중 오류가 발생했습니다.
PrinterProfilingNavrel을 닫고 스캐너가 올바르게 연결되었는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame 오류</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>미리 보기를 가져오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>FindFrame PC 오류</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>참조 오류</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>차트 오류</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>측정 오류</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>패치 균일성 오류</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>프로파일을 만드는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>프린터 캘리브레이션이 성공했습니다. 평균 DeltaE: </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation>, 최대 DeltaE: </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE(평균 또는 최대)가 너무 크거나 음수입니다.</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>ICC 프로파일 저장 중</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC 오류</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC 오류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>측정한 색상 패치의 사전 검사 결과가 예상 결과와 일치하지 않습니다.
흰색 배경이 넓어지도록 타깃 인쇄에 사용한 용지의 빈 용지를 한 장 이상 평판 위 프린터 타깃 뒤에 놓고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>프로파일 편집기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Printer Profiling Navrel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>지각적</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>상대 색도계</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>절대 색도계</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>프린터 드라이버에서 색상 관리를 끄십시오.</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>프린터 드라이버에서 색상 관리를 켜십시오.</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>프린터로 작업을 보내는 중</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>인쇄가 취소되었습니다</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;고품질 1:1 확대로 전환하여 조정 내용을 표시합니다. 활성화된 모든 필터의 효과가 보이는 영역만이 아니라 이미지 전체에 대해 계산됩니다. 노란색 탐색 사각형을 움직이면 결과가 바로 표시됩니다. 큰 이미지에서는 계산에 시간이 걸릴 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>100% 자동 미리 보기 옵션</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>설정 불러오기</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>설정 삭제</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>RwS 사전 설정</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>현재 설정 저장</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>설정 이름:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>은(는) Velmora에서 보호하므로 덮어쓸 수 없습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>선택한 이름의 매개 변수 세트가 이미 있습니다. 덮어쓰시겠습니까? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>이 설정을 정말 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>매개 변수 세트 제거 중</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>매개 변수 세트가 Routewise 옵션에서 사용 중이므로 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>잘못된 암호를 너무 많이 입력했습니다. %n초 후에 다시 시도할 수 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>소프트웨어 재설정</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>모든 QV8 설정 파일이 제거되었습니다.</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>일부 QV8 설정 파일을 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>환경 설정 불러오기</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>현재 환경 설정을 덮어씁니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>환경 설정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>이 환경 설정은 이 버전에서 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>환경 설정을 불러왔습니다.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>파일 %1이(가) 거부되었습니다: %2.</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>프리스캔</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>이미지 스캔 중</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Deepstack 이미지 스캔 중</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>적외선 스캔 중</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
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
        <translation>복제 도구를 사용하기 전에 </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> 키를 누른 채로 미리 보기 창 안을 클릭하여 원본 영역을 지정하십시오.</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>복제할 원본이 선택되지 않았습니다</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>이 마스크에 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>마스크 이름:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>입력한 이름은 올바른 마스크 이름이 아닙니다.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>선택한 이름은 QLRx 마스크의 이름이므로 덮어쓸 수 없습니다.
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>선택한 이름은 iQLR 마스크의 이름이므로 덮어쓸 수 없습니다.
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>입력한 이름은 다른 도구의 마스크에서 이미 사용 중입니다.
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>마스크 이름이 이미 있습니다!
덮어쓰기</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora에서 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora에서 일부 파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>작업 관리자에 추가한 후에는 파일을 제거하거나 이름을 바꾸지 마십시오. 파일 이름을 바꾸거나 제거한 경우 변경 내용을 되돌린 후 다시 시도하거나 처음부터 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>미리 보기 영역에 추가한 후에는 파일을 제거하거나 이름을 바꾸지 마십시오. 파일 이름을 바꾸거나 제거한 경우 변경 내용을 되돌린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>마지막으로 저장한 작업을 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>마지막으로 저장한 작업을 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>스캐너 상태</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Deepstack 미리 보기가 요청되었지만
입력 이미지가 부족합니다.

지금 새 프리스캔을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>스캔하려는 스캔 프레임이 권장 파일 크기를 초과합니다.</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>스캔하려는 스캔 프레임 중 하나 이상이 권장 파일 크기를 초과합니다.</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>스캔 프로세스 계속</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>스캔을 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>이 작업으로 메모리 문제가 발생하여 Velmora와 호스트 응용 프로그램이 충돌할 수 있습니다.</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>경고!</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>폴더 이름을 확인하십시오!</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>경고: 폴더 </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation>이(가) 잘못되었습니다</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>경고: 파일 이름 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>프로세스 상태</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>스캐너와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>데이터 케이블과 전원 공급 장치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>스캐너를 캘리브레이션해야 합니다.
캘리브레이션 자를 스캐너에 놓고 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>스캐너에 연결하지 못했습니다.
USB 케이블을 확인하십시오.</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>슬라이드나 스트립 필름을 스캔하려면 스캐너 덮개에서 흰색 커버를 제거하십시오.</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>먼저 프레임 홀더를 넣으십시오. 그런 다음 스캔 또는 미리 보기 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>홀더를 넣고 프리스캔을 눌러 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>홀더가 없습니다!
투과 모드로 스캔할 때는 스캐너와 함께 제공된 홀더 중 하나를 사용하십시오.</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>오류: 상태를 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>오류: 시간 초과로 스캐너를 캘리브레이션하지 못했습니다.</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>일괄 스캔이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>스캔하지 못했습니다.
필름을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>스캔하지 못했습니다. 필름 홀더와 매체를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>스캐너 캘리브레이션을 위해 필름 캐리어를 제거하십시오.</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;올바른 소프트 교정을 위해 Velmora에는 특정 CMS 조건이 필요합니다. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;이미지의 소프트 교정을 하려면 환경 설정에서 다음 정보를 설정하십시오:&lt;/p&gt;&lt;p&gt;* 입력 → 작업 공간&lt;/p&gt;&lt;p&gt;* 작업 공간 → 모니터&lt;/p&gt;&lt;p&gt;* 작업 공간 → 출력&lt;/p&gt;&lt;p&gt;* 입력 프로파일&lt;/p&gt;&lt;p&gt;* 출력 프로파일&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>환경 설정 열기</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>자동 노출을 자동으로 활성화하면 사용 중인 IT8 프로파일이 무효가 됩니다.&lt;br&gt;또한 &quot;입력 -&gt; 작업 공간&quot; 간의 색상 관리가 비활성화됩니다.</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>이미지 오프셋을 왼쪽으로 조정</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>이미지 오프셋을 오른쪽으로 조정</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>스캔하지 못했습니다.
필름을 찾을 수 없거나 스트립 필름이 너무 깁니다(최대 35mm 이미지 6장).</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>스캔하지 못했습니다.
필름을 찾을 수 없거나 뒤쪽 덮개가 닫혀 있습니다.</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>스캐너 상태를 가져오는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>개요 스캔 취소 중</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>CCD 캘리브레이션: 기존 파일 120WhiteCaliData.raw를 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>파일 </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation>을(를) 수동으로 제거하십시오.</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>스캐너 캘리브레이션에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>필름 홀더를 제거하고 캘리브레이션을 다시 실행하십시오(&quot;도구 &gt; CCD 캘리브레이션...&quot;).</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>연결된 스캐너를 캘리브레이션해야 합니다.</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>필름 홀더를 제거하고 확인 버튼을 클릭하면 자동으로 캘리브레이션을 시작합니다.
&quot;도구 &gt; CCD 캘리브레이션...&quot;에서 캘리브레이션을 수동으로 실행할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>홀더를 불러오는 중입니다.
Velmora 8이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>아날로그 게인이</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>비활성화되었습니다.</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>활성화되었습니다.</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>변경 내용은 다음 프리스캔 후에만&lt;br&gt;미리 보기에 올바르게 반영됩니다.</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>지금 새 프리스캔을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>현재 미리 보기가 너무 작아서 최적의 결과를 얻을 수 없습니다!</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>확대한 후 이미지 자동 보정을 다시 적용하십시오.</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>올바른 매체를 넣고 원고 유형을 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>파일의 추가 채널은 사용되지 않습니다.</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>이미지 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>이미지의 임시 파일을 위한 디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>이미지 %1의 임시 파일을 위한 디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>적외선 미사용: RAW 스캔 표시 없음</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>파일의 적외선 이미지는 사용되지 않습니다: 제조사 메모가 이 파일을 이 프로그램의 RAW 스캔으로 표시하지 않으므로 적외선 디렉터리에 무엇이든 들어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>이미지 %1이(가) 임시 파일 폴더의 여유 공간에 비해 너무 큽니다.</translation>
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
        <translation>계조</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>전체 색상 보정</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>중립 스포이트</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>선택적 색상 보정</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>언샤프 마스크</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>복제 도구</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>모아레 제거</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>채도</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>사진 설정</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - 먼지 및 스크래치 제거</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - 먼지 및 스크래치 제거</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>공유</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>현재 피더의 모든 이미지에서 활성 프레임 스캔 시작</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>모든 프레임 처리 시작</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>스캔을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>하나 이상의 스캔 프레임이 스캐너의 성능을 초과하므로, 해당 프레임의 크기나 스캔 해상도를 줄이지 않으면 스캔에서 건너뜁니다.</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>스캔 프레임이 스캐너의 성능을 초과하므로 크기나 스캔 해상도를 줄이지 않으면 스캔할 수 없습니다.</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>스캔 프레임 제한 사용</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>활성화하면 스캐너가 처리할 수 있는 크기보다 큰 스캔 프레임을 그릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>스캔 모드</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>이미지 유형</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>색 심도</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>회전/반전</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>자동 조정</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>필터</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>프린터 캘리브레이션 기능을 사용하려면 반사 원고 스캔 모드로 전환하십시오.</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>프린터 캘리브레이션 시작</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>CCD 캘리브레이션...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>프레임 세트</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>프레임 세트 불러오기</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>프레임 세트 삭제</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>작업</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>작업 불러오기</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>프레임 설정</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>프레임 설정 저장</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>프레임 설정 불러오기</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>프레임 설정 삭제</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>프레임 찾기</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>중립 스포이트</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>미리 보기 반전, 대칭 또는 회전</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>회전/반전</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>IT8 캘리브</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - 이미지 파일</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>처리할 이미지 원고 유형 선택</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>초점 고정</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>미리 보기 시작</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>처리 시작</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>프로세스 상태</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>스캐너 상태</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>스캐너 상태</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>램프 캘리브레이션...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>자동 노출을 위한 대략 스캔을 준비하는 중입니다.</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>대략 스캔이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>수동 초점 도움말:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>이미지 세부 정보가 충분한 초점 포인트를 선택하십시오.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>APS 필름</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>이미지 정보 읽는 중:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>다음 이미지를 열 수 없습니다:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>RAW DNG 이미지와 손실 압축된 선형 DNG 이미지는 지원되지 않습니다. 무손실 선형 DNG 형식으로 변환하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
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
        <translation>미리 보기를 새로 고치는 중...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>값을 기본값으로 재설정 (Shift 키 + 클릭 = 모든 프레임 삭제)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>현재 프레임 세트 저장</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>프레임 세트 이름:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>이 이름의 프레임 세트가 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>현재 작업 저장</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>현재 작업의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>이 이름의 작업이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>현재 프레임 설정 저장</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>프레임 설정 이름:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>이 이름의 프레임 설정이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>올바른 이름이 아닙니다.
A-Z, a-z, 0-9 및 _만 사용하십시오.</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>프레임 세트를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>작업을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>이 프레임 세트를 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>이 작업을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>현재 프레임 세트를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>현재 작업을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>현재 프레임 세트를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>현재 작업을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>현재 프레임 설정을 핫 폴더 사전 설정으로 내보내기</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>핫 폴더 사전 설정 이름:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>이 이름의 Kelvara 설정이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>파일을 제거하지 못했습니다</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>기존 파일 %1을(를) 제거하지 못했습니다. 오류 메시지: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>작업이 비어 있으므로 저장되지 않습니다</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>작업</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>작업 불러오기</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>모든 작업 삭제</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>올바른 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>올바른 이름이 아닙니다.
&apos;%1&apos; 문자는 사용하지 마십시오.</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>현재 작업 저장</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>현재 작업의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>같은 이름의 작업 파일이 이미 있습니다! 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>작업 파일을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>모든 작업을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>저장된 모든 작업을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>종료하기 전에 현재 작업을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>JPEG 형식의 예상 파일 크기가 5 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Routewise로 전환하기 전에 현재 작업을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Routewise로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>올바른 필름 홀더를 설정하고 개요에서 이미지를 선택했습니까?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel 활성. 비활성화하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel 비활성. 활성화하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise 활성. 비활성화하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise 비활성. 활성화하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Ostrel Navrel 시작</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise 시작</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - 이전 단계로 돌아가기</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel 활성&lt;/b&gt;, 이미지 취득 과정을 안내합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise 활성&lt;/b&gt;, 이미지 취득 과정을 안내합니다.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>&lt;b&gt;색상 모드&lt;/b&gt;(비트 심도)를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>&lt;b&gt;소스&lt;/b&gt;, &lt;b&gt;태스크&lt;/b&gt;, &lt;b&gt;색상 모드&lt;/b&gt;(비트 심도)를 선택하십시오.</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>계속하려면 &lt;b&gt;&quot;시작&quot;&lt;/b&gt; 버튼을 클릭하거나 &lt;b&gt;&quot;Return&quot;&lt;/b&gt; 키를 누르십시오.</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Ostrel Navrel 모드를 끝내려면 왼쪽 위의 파란색 &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; 아이콘을 클릭하십시오. 일반 사용자 인터페이스로 전환됩니다.</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Routewise 모드를 끝내려면 왼쪽 위의 파란색 &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; 아이콘을 클릭하십시오. 일반 사용자 인터페이스로 전환됩니다.</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>동영상 자습서</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Ostrel Navrel 도우미</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Routewise 도우미</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>자동 보정 안 함</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - 다음 단계로 계속</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - 다음 단계로 계속</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>새로 프리스캔하시겠습니까?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>후속 필터 도구를 사용한 후 스캔 프레임의 형태를 변경했습니다.</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
후속 필터 도구를 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Routewise 마침</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>스캔 해상도를 변경했으므로 현재 단계의 필터 매개 변수를 변경해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

1:1 미리 보기를 실행하여 매개 변수를 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>할로겐화은이 많이 들어 있는 흑백 필름은 적외선을 통과시키지 않습니다. 이 경우 iQLR이 작동하지 않습니다. 자세한 내용:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>확인 (다시 경고하지 않음)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;&quot;재설정&quot;&lt;/b&gt; 버튼으로 변경 내용을 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;&lt;b&gt;100%&lt;/b&gt;로 확대하여 이미지의 일부를 선택하면 필터의 강도를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;계속하려면 &lt;b&gt;&quot;계속&quot;&lt;/b&gt;을 클릭하거나 &lt;b&gt;&quot;Return&quot;&lt;/b&gt; 키를 누르십시오.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;미리 보기&lt;/b&gt;가 시작되었습니다.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;프리스캔&lt;/b&gt;이 시작되었습니다.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;최종 처리&lt;/b&gt;가 시작되었습니다.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;최종 스캔&lt;/b&gt; 프로세스가 시작되었습니다.&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;해상도&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;빨간색 스캔 프레임의 테두리나 모서리를 끌어 크기를 조정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; 스캔 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; 출력 형식을 선택합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;필름 제조업체, 유형 및 감도를 선택합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; CCR(색상 캐스트 제거)이 활성화되어 있습니다. 비활성화하려면 선택을 해제하십시오.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; 슬라이더로 노출 및 허용 오차(주황색 마스크 임계값) 값을 조정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;중립 스포이트&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 중립 스포이트 이미지 보정이 이미 적용되었습니다. 다시 적용하려면 도구 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 선택한 스캔 프레임으로 확대/축소가 설정된 후 중립 스포이트가 적용됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  중립 스포이트 도구를 선택하고, 색상 캐스트가 있지만 중립 회색이어야 하는 이미지 영역을 클릭합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;자동 보정&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 자동 이미지 보정이 이미 적용되었습니다. 다시 적용하려면 도구 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 선택한 스캔 프레임으로 확대/축소가 설정된 후 자동 이미지 보정이 적용됩니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 자동 이미지 보정이 적용되었습니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;히스토그램&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; 선택한 스캔 프레임으로 확대/축소가 설정된 후 그래프 아래의 슬라이더로 섀도, 하이라이트 및 중간 톤 포인트를 설정합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;그래프 아래의 슬라이더로 섀도, 하이라이트 및 중간 톤 포인트를 설정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;계조&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;그래프의 검은 점을 움직여 곡선을 수정할 수 있습니다.</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;슬라이더로 중간 톤과 대비를 수정할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;경고:&lt;/b&gt; 조정은 신중하게 하십시오. 갑자기 움직이면 이미지가 크게 달라질 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;전체 색상 보정 (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;색상환의 검은 점을 움직이거나 색상환 바깥의 색상 필드를 클릭하여 전체 색상 보정을 수행합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;선택적 색상 보정 (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;KVL 버튼이나 아래 슬라이더로 이미지 전체의 색상 강도를 복원합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 개별 색상을 바꾸거나 채도를 높이거나 낮춥니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;원 바깥의 색상을 안쪽으로 옮기면 채도가 낮아집니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;이미지에서 색상을 클릭하면 그 색상의 채도를 높이거나 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; 원의 중심에서 원 바깥의 원하는 색상 쪽으로 색상을 옮깁니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 세로 슬라이더로 색조, 채도 및 명도를 조절합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;원하는 색상(또는 그 회색 음영)의 명도를 해당 세로 슬라이더로 조정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 하이라이트 세부 정보를 유지하면서 어두운 영역의 세부 정보를 더 드러냅니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; 슬라이더로 효과의 강도와 크기를 조절합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;언샤프 마스크 (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; 슬라이더로 선명도 강도, 반경 및 임계값을 조정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;모아레 제거&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;모아레 제거는 이미지나 문서 인쇄에 사용된 망점을 인식하여 제거합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;망점을 제거하려면 활성화하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;망점을 유지하려면 비활성화하십시오.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;스캐너의 다이내믹 레인지를 넓히고 디지털 이미지 노이즈를 줄입니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;이 도구는 자동으로 &lt;b&gt;켜집니다&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;이미지 위 도구 모음에 있는 버튼을 클릭하여 Deepstack을 비활성화합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;적외선 Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;드롭다운 메뉴에서 옵션을 선택하고 해당 슬라이더로 조정 값을 설정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;드롭다운 메뉴에서 옵션을 선택하고 해당 슬라이더로 조정 값을 설정합니다.</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;파일&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;드롭다운 메뉴에서 결과 파일의 형식을 선택합니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;이름을 지정하고 저장할 경로를 선택합니다.</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>기본 프린터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>IPTC 없음</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>이 파일 형식에는 IPTC 태그를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>단일 보관 모드를 시작할 수 없습니다!</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>RIR Raw 파일의 일부 설정을 이 시스템에서 재현할 수 없습니다. 아래 세부 정보를 확인하십시오.</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>%1의 작업 파일이 손상되었거나 불완전합니다. 읽을 수 있는 부분을 불러왔습니다: 프레임 %2개.</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>작업 %1의 다음 이미지가 이 컴퓨터에 없습니다. 해당 프레임을 불러오지 않았습니다:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>열 수 없는 종류의 DNG</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>진한 회색</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>연한 회색</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>색상 직접 선택</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>확대할 영역을 선택하려면</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>미리 보기 영역 위로 마우스를</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>움직이십시오. 취소하려면</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>&quot;Escape&quot; 키를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>이미지 테두리 감지 중</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>인쇄용 스캔 중</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>대기열에 추가됨</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>대기열에서 제거됨</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>읽는 중</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>입출력 오류</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>필터 오류</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>상태 알 수 없음</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>두 번째 노출은 스캐너만 할 수 있습니다. 이 이미지의 다중 노출을 끄십시오.</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>%1에서 표시</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>탐색기</translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>오류 발생 위치</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>이름 없음 (손상되었을 수 있음)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Kodachrome 모드:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>포지티브 모드:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>프로파일 선택</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>포함된 프로파일이 없습니다. 프로파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>출처:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>프로파일:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>보관</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>RAW 스캔</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>프레젠테이션: 사용자 정의</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>빠른 수정: 자동 향상</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>빠른 수정: 노출 +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>빠른 수정: 노출 +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>빠른 수정: 노출 -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>빠른 수정: 노출 -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>빠른 수정: 하이라이트 보호</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>빠른 수정: 섀도 세부 정보</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>복원: 어두운 사진</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>복원: 색상 캐스트 제거</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>복원: 강한 색상 캐스트 제거</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>복원: 먼지 &amp; 스크래치 제거</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>복원: 그레인 및 노이즈 제거</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>색상: 색상 복원</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>색상: 컬러를 흑백으로</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>흑백</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>색상: 강도</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>B&amp;W: 빨강 필터</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>B&amp;W: 녹색 필터</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>B&amp;W: 파랑 필터</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>B&amp;W: 노랑 필터</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>B&amp;W: 주황 필터</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Ostrel 스캔</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>자동 보정 안 함</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>프레젠테이션: 표준 TV</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>프레젠테이션: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>프레젠테이션: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>전자 메일: 매우 작은 크기</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>전자 메일: 작은 크기</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>전자 메일: 보통 크기</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>전자 메일: 큰 크기</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>전자 메일: 매우 큰 크기</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>모아레 제거: 신문</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>모아레 제거: 잡지</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>모아레 제거: 미술 인쇄</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>편집: 빠른 편집</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>편집: 세부 편집</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>편집</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>인쇄물</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>사진</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>네거티브</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>슬라이드</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>알 수 없는 원본</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>참조 파일 선택</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>참조 파일</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>지정한 renameType 값(%1)이 범위(0..3)를 벗어났습니다</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>지정한 startIndex 값(%1)이 범위(0..)를 벗어났습니다</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>지정한 baseName 값(%1)은 올바른 파일 이름이 아닙니다</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>이미지 테두리 감지 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>복사 중</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>썸네일 만드는 중</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>취소하는 중</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>대기 중: 파일이 비어 있음</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>핫 폴더</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>태스크</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>감지 시각</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>활성 핫 폴더 및 해당 내용</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>핫 폴더 경로</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>프로세스 상태</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>이 핫 폴더의 현재 파일 수</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>원본 이미지 파일의 크기</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>이 이미지 파일이 처리 대기열에 추가된 시간</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>보관 실행</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>단일 보관 명령</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden 연결됨:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Taskwarden
연결 없음</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>작업 관리자 iOS
모니터링 비활성화됨</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>사용 가능한 디스크 공간:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>가능한 보관 실행 횟수:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>다음 보관 실행을 시작합니다.</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>현재 보관 실행을 중지합니다.</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>사용자가 보관 실행을 중지했습니다!</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>외부 오류로 인해 보관 실행이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>보관 실행이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>%1x 프리스캔 시작 중</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>고해상도 프리스캔 데이터가 저장되기를 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>프레임 감지 시작:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>프레임 %1개 만들기 시작</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>찾은 프레임: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>프레임 %1 스캔 및 처리</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>마지막으로 만든 파일 %1개가 삭제됩니다! 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>암호 입력 + ENTER 또는 ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>암호를 입력하고 ENTER 키를 눌러 확인하거나 ESC 키를 눌러 취소하십시오</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>입력한 암호가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>현재 보관 작업이 실행 중입니다!</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>응용 프로그램을 종료하기 전에 현재 보관 실행을 중지하십시오!</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>현재 보관 실행의 일부 프로세스가 아직 끝나지 않았습니다!</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>끝날 때까지 기다리십시오!</translation>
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
        <translation>탐색기</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>이미지가 최종적으로 만들어진 시간</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>상태</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>처리된 이미지를 보려면 눈 모양 아이콘을 클릭하십시오. 기본 이미지 뷰어에서 열립니다. 목록 항목을 마우스 오른쪽 버튼으로 클릭하고 해당 메뉴 항목을 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>아래쪽 슬라이더로 미리 보기 이미지 크기 변경</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>처리된 이미지 파일의 파일 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>크기</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>처리된 이미지 파일의 크기</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>%1에서 표시</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>%1 아이콘을 클릭하면 열립니다. 목록 항목을 마우스 오른쪽 버튼으로 클릭하고 해당 메뉴 항목을 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>경로</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>처리된 이미지가 저장된 폴더의 경로</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>동작이 시작된 시간</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>상태</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>동작 상태입니다. 처리된 이미지를 보려면 눈 모양 아이콘을 클릭하십시오. 기본 이미지 뷰어에서 열립니다. 목록 항목을 마우스 오른쪽 버튼으로 클릭하고 해당 메뉴 항목을 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>동작에 대한 자세한 정보</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>동작의 진행률 정보</translation>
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
        <translation>모아레 제거</translation>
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
        <translation>계조 MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>계조</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>전체 색상 보정</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>중립 스포이트</translation>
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
        <translation>복제 도구</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>알 수 없는 필터</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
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
        <translation>포인트</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>초점을 맞출 포인트 설정 (큰 미리 보기 안을 클릭)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>현재 초점 값으로 미리 보기 업데이트</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>스캐너에서 자동 초점 절차 시작 (몇 초 걸릴 수 있음)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>변경 내용 유지</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>변경하지 않고 대화 상자 닫기</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>초점 미리 보기</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>이전 초점 값의 미리 보기</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>이전 초점 값</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>현재 초점 값 조정</translation>
    </message>
    <message>
        <source>After</source>
        <translation>이후</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>현재 초점 값의 미리 보기</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>현재 초점 값</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>스캐너가 최적의 초점 거리를 찾는 중입니다</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>색조 값 설정</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>채도 값 설정</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>휘도 값 설정</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>이 버튼을 누르면 소프트웨어 업데이트를 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>모든 일반 환경 설정을 재설정합니다. 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> 소프트웨어 재설정 </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>경고: 소프트웨어를 재설정하고 저장된 설정을 포함한 환경 설정을 삭제합니다</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>이 옵션을 선택하면 스캐너로 작업을 계속할 때 스캐너별 환경 설정이 삭제됩니다. 변경 내용이 손실됩니다.</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>스캐너 환경 설정 제거</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>공장 환경 설정으로 재설정하려면 선택하십시오</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>내보낸 환경 설정은 서비스 대화 상자에서 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>환경 설정 불러오기</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>같은 Wi-Fi 네트워크의 Taskwarden 앱에서 Velmora 소프트웨어가 보이도록 하려면 활성화하십시오.</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 코드</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>4자리 PIN 코드를 입력하십시오. 숫자만 사용하십시오.</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>로그 파일을 봅니다.</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>로그 파일 열기</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>불러올 작업 선택</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>모든 작업 선택</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>저장된 작업 없음</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>세션을 불러오려면 확인란을 선택하십시오. 항목을 끌어 불러올 세션의 순서를 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>선택한 작업 삭제</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>텍스트 필드를 지우려면 버튼을 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>주소 %1은(는) 허용되지 않습니다</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>%1초 안에 응답이 없습니다</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>이 버전의 업데이트 방법을 선택하십시오:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>업데이트 자동 설치 </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>업데이트를 다운로드하되 설치 시기는 직접 선택</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Velmora 사용자 여러분, </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>인터넷에서 콘텐츠를 불러오는 중...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>이 메시지가 계속 표시되면 인터넷</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>연결 또는 방화벽 설정에 문제가 있는 것입니다.</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>새 업데이트 자동 확인</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>시작할 때마다</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;릴리스 정보&lt;/title&gt;&lt;/head&gt;&lt;body&gt;릴리스 정보를 불러오는 중입니다. 잠시 기다리십시오...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>릴리스 정보를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>새 버전의 Velmora를 무료로 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>파일 %1개의 업데이트 크기: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>현재 설치된 버전: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>새 버전: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>릴리스 날짜: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>현재 사용할 수 있는 업데이트가 없습니다!</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>폴더 선택:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara가 현재 실행 중입니다. Kelvara를 중지하지 않으면 자동 업데이트가 실패합니다! 자동으로 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Kelvara 종료 중...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>다운로드 후 설치 프로그램 %1개가 모두 자동으로 실행됩니다.</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>다운로드가 완료되면 설치 프로그램 %1개를 모두 수동으로 실행하십시오.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>참고: 여러 파일 다운로드!</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Velmora를 업데이트하려면 연결된 스캐너의 모델 등급별로 개별 업데이트 설치 프로그램을 다운로드해야 합니다.
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>다운로드 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>%1 %2/%3 다운로드 중 (%4 %5).</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>다운로드한 파일 %1이(가) 게시된 체크섬과 일치하지 않아 보관하지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>%1을(를) 쓰기용으로 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>업데이트가 설치되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>업데이트 키가 구성되지 않았습니다.</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: 매개 변수에 제어 문자가 있습니다.</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>설치 프로그램이 다운로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>설치 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>업데이트 키가 구성되지 않아 업데이트를 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>다운로드한 파일 %1을(를) 보관하지 않았습니다: %2.</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>업데이트가 저장되지 않은 파일을 가리킵니다: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: 다운로드 후 파일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>업데이트 서버에 연결할 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>인터넷 연결과 방화벽 설정을 확인한 후 나중에 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>취소. 대기 중인 모든 스캔을 취소하려면 &lt;ALT&gt; 키를 누르고 있으십시오</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>업로드 완료</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>필터 처리 중</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Velmora 작업 관리자가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Velmora 작업 관리자가 모든 태스크를 완료했습니다. 소요 시간: %1시간 %2분 %3초.</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>보통 아이콘 크기</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>중간 아이콘 크기</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>작은 아이콘 크기</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>텍스트 숨김</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>데이터 전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>동영상 URL을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora에서 시작 비디오의 올바른 URL을
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Velmora 시작 동영상 재생 오류</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora에서 시작 동영상을 재생할 수 없습니다.
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>여러 가지 원인이 있을 수 있습니다. 동영상 서버에 연결하지 못했을 수 있습니다.
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>동영상은 다음 위치에서 볼 수 있습니다:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>사용자 계정 전환</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>현재 계정 설정을 재설정하고 다른 사용자 정보로 로그인</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>이미지가 1024px로 크기 조정됩니다.</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>이미지가 1920px로 크기 조정됩니다.</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>이미지는 &quot;이미지 크기&quot; 대화 상자에서 설정한 실제 크기로 업로드됩니다.</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>온라인 지원 요청</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>서버에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>온라인 지원이 비활성화되어 있습니다. 시스템 관리자에게 문의하십시오.
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Velmora 온라인 지원</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>특허</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Taskwarden 설정: iOS 장치에서 작업 관리자를 모니터링할 수 있습니다(Taskwarden 앱 필요).</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> 보안을 위해 4자리 PIN 코드를 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>이 컴퓨터에 Bonjour가 설치되어 있지 않습니다. Taskwarden을 사용하려면 Bonjour를 설치하십시오.</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>환경 설정 불러오기</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 환경 설정 (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora 및 Routewise는 Quillmoor Labs의 상표입니다.</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>등록 없음</translation>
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
        <translation>Velmora 8에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Routewise 개념</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Routewise 개념</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>서비스 대화 상자</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Velmora 전용 기능</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Velmora 8 소개 동영상 재생</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise는 첫 프리스캔부터 보관된 파일까지 모든 스캔을 안내합니다. 프레임마다 설정을 제안하고, 그 설정을 프레임과 함께 보관하여 이후 실행할 때마다 다시 적용하므로 필름 한 롤 전체가 첫 장과 똑같이 세심하게 처리됩니다.</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Velmora 8 Routewise 소개 동영상 재생</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>이미지 소스</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>이미지 소스 선택</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



시작</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Velmora 시작</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>현재 폴더</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>파일 대화 상자를 열어 아래 목록에 폴더를 추가합니다. 썸네일 영역에 끌어다 놓아도(drag&amp;drop) 폴더를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>아래 목록에서 폴더 제거</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>폴더 제거</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>추가할 폴더 선택</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>선택한 썸네일 다시 만들기</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>선택한 파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>선택한 이미지를 작업 관리자에 추가</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Quorra RAW 데이터 재설정</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>RIR RAW 데이터 재설정</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>유형</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>RIR 유형</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>등급 / 레이블</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>크기</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>RIR 유형</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>파일 수: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>IT8 캘리브레이션 완료</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>대화 상자를 닫고 ICC 프로파일을 저장하려면 클릭하십시오.</translation>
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
        <translation>채널</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>원래 값</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>변경된 값</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>After</source>
        <translation>이후</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>클릭한 채로 있으면 블랙 포인트 표시</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>클릭한 채로 있으면 화이트 포인트 표시</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>클릭하여 블랙 포인트 설정</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>클릭하여 화이트 포인트 설정</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>PixelZoom 미리 보기와 OutputRotation 미리 보기 전환</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>스캔 프레임을 시계 방향으로 90° 회전</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>스캔 프레임 좌우 반전</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>스캔 프레임 상하 반전</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>색상 샘플</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>측정 지점 위치</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>측정 단위 선택</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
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
        <translation>파이카</translation>
    </message>
    <message>
        <source>point</source>
        <translation>포인트</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>비트</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>표시할 비트 심도 정밀도 선택</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8비트</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>샘플러 반경 선택</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>색상 모드 선택</translation>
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
        <translation>포인트</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>측정 지점 선택</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>일반 확대로 전환, 조정 내용이 보이지 않음</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>100% 확대로 전환, 조정 내용이 보임</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>미리 보기 없음</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>사전 설정 선택</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>텍스트 유지(신문)</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>텍스트 유지(잡지)</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>스크린 선수(lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>스크린 종류와 선수 선택</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>신문(85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>잡지(133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>아트 프린트(175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>스크린 선수를 인치당 선 수로 설정</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>부드러움 수준 설정</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>부드러움 값</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>텍스트 유지 필터의 임계값 설정. 값이 높을수록 텍스트는 더 많이 유지되지만 모아레 제거 효과는 줄어듭니다</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>텍스트 인식</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>텍스트 유지 필터에 적용할 채도 값 설정</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>기본 창</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>파일 이름 설정</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>파일 형식 선택</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>형식 옵션 설정</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>폴더 경로 설정</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>스캔을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>IPTC 정보 편집</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation>출력 형식 선택</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>세로 형식 선택</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>가로 형식 선택</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>해상도 사전 설정 선택</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>해상도 단위 선택</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>출력 해상도 설정</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>출력 크기 잠금</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>스캔 해상도</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>출력 스캔 해상도</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>웹 브라우저에서 예제를 엽니다</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  웹 브라우저에서 예제 보기  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>스캔 프레임을 선택한 출력 형식에 고정</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>입력 너비 설정</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>입력 높이 설정</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>너비 배율 설정</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>높이 배율 설정</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>정사각형 픽셀 유지</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>출력 너비 잠금</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>출력 높이 잠금</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>출력 너비 설정</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>출력 높이 설정</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>너비 단위 선택</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>크기 설정 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>값을 기본값으로 재설정 (Shift 키 + 클릭 = 모든 프레임 삭제)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>모든 톤 보정</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>1/4 톤 보정 (12.5 ~ 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>1/2 톤 보정 (25 ~ 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>3/4 톤 보정 (50 ~ 87.5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>검은 점을 움직여 전체 색상 보정을 설정합니다. 세밀하게 보정하려면 바깥쪽 원의 색상 중 하나를 클릭하십시오</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>시안 &lt;---&gt; 빨강 축</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>마젠타 &lt;---&gt; 녹색 축</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>노랑 &lt;---&gt; 파랑 축</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>현재 톤의 보정 재설정 (Alt 키 + 클릭 = 모두 재설정)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>값을 기본값으로 재설정 (Shift 키 + 클릭 = 모든 프레임 삭제)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>출력 히스토그램 표시/숨기기</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>히스토그램 유형 선택</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>출력 히스토그램</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>색상 모드: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>모든 채널</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>이 채널만</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>채워진 포인트를 움직여 곡선 조정</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>0 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>12.5 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>25 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>37.5 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>50 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>62.5 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>75 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>87.5 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>100 % 값 입력 필드</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>중간 톤 값 설정 (실효 밝기)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>중간 톤</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>중간 톤: (N) 일반 또는 (L) 로그</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>대비 값 설정</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>하이라이트 설정 (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>섀도 설정 (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>밝기 설정</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>현재 채널의 보정 재설정 (Alt 키 + 클릭 = 모두 재설정)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>입력 히스토그램과 출력 히스토그램 간 전환</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>색상 모드 선택: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>모든 채널</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>이 채널만</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>히스토그램 유형 선택</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>히스토그램 배율</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>입력 히스토그램은 현재 축소된 미리 보기 이미지를 나타냅니다.
이 버튼을 클릭하면 전체 크기 이미지의 히스토그램을 준비하여 표시합니다.</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>섀도, 중간 톤 및 하이라이트 설정</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>표시: (N) 일반 또는 (L) 로그</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>회색 값</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>중간 톤: (N) 일반 또는 (L) 로그</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>중간 톤 값</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>하이라이트 및 섀도의 최소값과 최대값 조정</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>색 공간 압축의 최소값과 최대값 조정</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>최소 색 공간 압축</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>색 공간 압축</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>최대 색 공간 압축</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>색상 캐스트 제거 활성화/비활성화</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>색상 캐스트 제거</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>색상 캐스트 제거 정도 (이미지 자동 조정 기능 실행)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>색상 캐스트 제거 정도(백분율, 이미지 자동 조정 기능을 사용한 경우에만)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>현재 채널의 보정 재설정 (Alt 키 + 클릭 = 모두 재설정)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>일반 확대로 전환, 조정 내용이 보이지 않음</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>100% 확대, 미리 보기에 조정 표시</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>표시 방식 선택</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>감지 감도 설정</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>결함 크기</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>결함으로 인식할 아티팩트 크기 설정</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>iQLR 결함 감지를 더 잘 평가할 수 있도록 결함 표시 크기를 조정합니다.</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>수동 오프셋 사용</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora는 일반 스캔과 적외선 스캔을 자동으로 정렬합니다. 이 상자를 선택하면 정렬 오프셋을 아래 슬라이더로 수동 설정합니다.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>적외선 스캔 정렬의 가로 오프셋을 조정합니다. 음수 값은 왼쪽, 양수 값은 오른쪽입니다.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>적외선 스캔 정렬의 세로 오프셋을 조정합니다. 음수 값은 위쪽, 양수 값은 아래쪽입니다.</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>지우개 크기 설정</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>필터 설정</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>필터 설정 표시/숨기기</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>고급 설정 표시/숨기기</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>스캔 크기 설정</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>선택 항목에 적용</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>활성 작업의 선택한 프레임에 필터 설정을 적용합니다.</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>이 작업에 선택된 프레임은 왼쪽에 주황색 레이블로 표시됩니다.</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>모두에 적용</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>현재 작업의 모든 프레임에 설정 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>설정을 적용하지 않고 대화 상자 닫기</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>작업 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation>빨강의 회색조 설정</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>노랑의 회색조 설정</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>녹색의 회색조 설정</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>시안의 회색조 설정</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>파랑의 회색조 설정</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>마젠타의 회색조 설정</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>클릭한 채로 있으면 RGB 미리 보기</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>RGB 혼합 계수 설정</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>편집 </translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>도움말 </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>색상 모드 전환 RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>이 채널의 원본 값</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>이 채널의 대상 값</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>이 포인트 삭제</translation>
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
        <translation>로그인</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora의 환경 설정을 내보냅니다. 내보낸 환경 설정은 서비스 대화 상자에서 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>화이트 포인트의 임계값 옵션 설정</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>하이라이트 자동 임계값</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>이미지의 화이트 포인트를 자동으로 결정할 때 무시할 가장 밝은 픽셀의 비율을 천분율로 설정합니다. &apos;레벨&apos;을 비활성화해야 합니다</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>활성화하면 화이트 포인트 주변의 임계값(백분율) 범위에 있는 픽셀이 흰색으로 설정됩니다</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>블랙 포인트의 임계값 옵션 설정</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>섀도 자동 임계값</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>이미지의 블랙 포인트를 자동으로 결정할 때 무시할 가장 어두운 픽셀의 비율을 천분율로 설정합니다. &apos;레벨&apos;을 비활성화해야 합니다</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>활성화하면 블랙 포인트 주변의 임계값(백분율) 범위에 있는 픽셀이 검은색으로 설정됩니다</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>화이트 포인트 오프셋 값을 백분율로 설정</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>하이라이트 오프셋</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>블랙 포인트 오프셋 값을 백분율로 설정</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>섀도 오프셋</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>색상 캐스트 제거 옵션</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>색상 캐스트 제거</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>히스토그램 대화 상자에서 색상 캐스트 제거 값을 재설정할 때 설정되는 값을 지정합니다</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>표준 자동 조정 필터로서 자동 CCR 활성화/비활성화. 변경 내용은 Velmora를 다시 시작한 후 적용됩니다 </translation>
    </message>
    <message>
        <source>active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>필터 효과를 계산할 때 이미지에서 제외할 안쪽 여백을 이미지 영역의 백분율로 설정합니다</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>자동 프레임 안쪽 여백</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>자동 프레임 안쪽 여백 기능 활성화/비활성화. 변경 내용은 즉시 적용됩니다.</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>현재 프레임 안쪽 여백 설정에 따라 자동 조정에 사용되는 이미지 부분을 표시합니다.</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>시각화</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>어두운 이미지가 자동으로 밝아집니다(중간 톤 곡선 수정)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>자동 조정 더 밝게</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>밝은 이미지가 자동으로 어두워집니다(중간 톤 곡선 수정)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>자동 조정 더 어둡게</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>자동 대비 최적화 활성화/비활성화</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>자동 대비</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>MidPip 고정 타깃 활성화/비활성화. 활성화하면 밝기가 설정값으로 지정되고, 비활성화하면 원래 밝기 값이 유지됩니다</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>MidPip 고정 타깃</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>자동 IT8 캘리브레이션 활성화/비활성화. 자동 IT8 캘리브레이션에는 Quillmoor Labs IT8 타깃이 필요합니다. 비활성화하면 일반 IT8 캘리브레이션을 수행할 수 있습니다</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>자동 IT8</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>IT8 캘리브레이션으로 만들어지는 ICC 프로파일에 사용자 지정 이름을 입력할 수 있도록 활성화/비활성화</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>사용자 지정 ICC 프로파일 이름</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>활성화하면 바탕 화면에 IT8 캘리브레이션용 새 폴더가 만들어지고, 추가 분석을 위한 많은 중간 비트맵과 측정 데이터가 저장됩니다.</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>IT8 중간 결과 기록</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;활성화하면 바탕 화면에 IT8 캘리브레이션용 새 폴더가 만들어지고, 추가 분석을 위한 많은 중간 비트맵과 측정 데이터가 저장됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>일괄 스캔 시 자동 프레임 감지 수행</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>이미지의 긴 변을 기준으로 스캔 프레임 크기를 이 비율만큼 늘립니다</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>프레임 찾기: 바깥 여백</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;스트립 필름 홀더에서 프레임을 찾을 때 필름 데이터의 크기는 다를 수 있습니다. 더 나은 결과를 얻기 위해 이미지 데이터의 예상 크기를 지정할 수 있습니다.&lt;/p&gt;&lt;p&gt;유효한 값의 범위는 15.0 ~ 80.0 mm입니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>프레임 찾기: 스트립 필름 이미지 크기</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;스트립 필름 홀더에서 프레임을 찾을 때 각 이미지 사이의 간격은 다를 수 있습니다. 더 나은 결과를 얻기 위해 간격의 예상 너비를 지정할 수 있습니다.&lt;/p&gt;&lt;p&gt;유효한 값의 범위는 0.1 ~ 4.0 mm입니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>프레임 찾기: 스트립 필름 간격 크기</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>선택한 자동 이미지 최적화 필터를 모든 새 스캔 프레임에 적용합니다.</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>기본적으로 자동 이미지 최적화</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용 가능한 경우 모든 스캔 프레임에 대해 자동 USM을 활성화/비활성화합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>USM 자동 활성화</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora의 환경 설정을 내보냅니다. 내보낸 환경 설정은 서비스 대화 상자에서 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>색상 관리</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>스캐너와 내부 색 공간 사이에 사용할 색상 관리 방법 선택</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>입력 → 작업 공간</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>자동 노출로 인해 색상 관리가 비활성화되었습니다</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>내부 색 공간과 모니터 사이에 사용할 색상 관리 방법 선택</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>작업 공간 → 모니터</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>작업 공간 → 출력</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>내부 색 공간과 출력 파일 사이에 사용할 색상 관리 방법 선택</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로파일</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>스캐너 색상 프로파일 선택</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>내부 색 공간을 선택하십시오.</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>회색 색상 프로파일 선택</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>출력 색 공간 또는 프린터 프로파일 선택</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>출력/프린터</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>색상 렌더링 스타일 선택</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>렌더링 의도</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>포함된 ICC 프로파일</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>이미지에 ICC 프로파일 포함 활성화/비활성화</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>포함된 프로파일</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>ICC 프로파일 포함</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>이미지에 포함될 ICC 프로파일</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>포함할 프로파일</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora의 환경 설정을 내보냅니다. 내보낸 환경 설정은 서비스 대화 상자에서 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>표시 색상 모델 선택</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>색상 모델</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>측정 단위 선택</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>측정 단위</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>농도계의 픽셀 반경 선택</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>농도계 반경</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>기본 설정으로 불러올 설정 선택</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>고해상도 프리스캔 배율 선택</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>고해상도 프리스캔</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;입력 및 출력 히스토그램 계산에 고해상도 데이터를 사용합니다. 대량의 데이터에 대한 추가 계산이 필요하므로 응용 프로그램이 느려질 수 있으며 신중하게 활성화해야 합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>히스토그램에 사용</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>감마 계조 값 설정</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>감마 계조</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>RIR/Quorra 파일의 예상 감마 값 설정</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>48Bit/RIR의 감마</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>L* 톤 곡선을 사용합니다. 내부 색 공간은 ECI_RGBv2로 설정됩니다</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>L* 계조</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;RIR RAW 워크플로를 활성화합니다. 최신 필터 설정이 이미지 데이터를 변경하지 않고 이미지 파일 안에 저장됩니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>스캔 후 이미지 표시</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>스캔을 열 응용 프로그램 선택</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>기본 설정으로 재설정</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>임시 파일용으로 선택한 저장 폴더</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>임시 파일 저장 위치</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>임시 파일을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>비트맵에 사용되는 최대 메모리 양입니다.</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>RAM 제한 (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>RAM 제한 자동 조정</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>도구 조정과 관계없이 선택한 사전 설정의 도구 대화 상자가 표시됩니다.</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>고정 도구 대화 상자 사전 설정</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>현재 도구 세트의 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>새 사전 설정 이름을 여기에 입력</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>현재 도구 세트를 새 사전 설정으로 저장합니다.</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>현재 도구 사전 설정을 업데이트하거나 저장합니다.</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>현재 도구 사전 설정 삭제</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>AutoScan 주소 및 포트</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;무료 Velmora 업데이트를 다운로드하기 위한 데이터 전송에 동의했습니다.&lt;/p&gt;&lt;p&gt;개인 업데이트 데이터 전송을 비활성화하려면 재설정 버튼을 클릭하십시오. 업데이트를 사용할 수 있게 되면 Velmora가 필요한 데이터를 보내기 위해 허락을 구합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>데이터 전송 설정 재설정</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>편집할 워크플로</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>이 워크플로의 소스가 되는 원고 유형 선택</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>이 워크플로에서 만들어지는 이미지의 용도가 되는 태스크 선택</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>태스크</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>활성 필터:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>미리 정의된 매개 변수 세트:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>이 워크플로의 자동 보정 활성화/비활성화</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>자동 보정</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>이 워크플로의 자동 보정 유형 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>이 워크플로의 히스토그램 활성화/비활성화</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>이 워크플로의 히스토그램 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>이 워크플로의 계조 곡선 활성화/비활성화</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>계조</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>이 워크플로의 계조 곡선 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>이 워크플로의 Tormalux 활성화/비활성화</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>이 워크플로의 Tormalux 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>이 워크플로의 전체 색상 보정 활성화/비활성화</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>전체 색상 보정</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>이 워크플로의 전체 색상 보정 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>이 워크플로의 선택적 색상 보정 활성화/비활성화</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>선택적 색상 보정</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>이 워크플로의 선택적 색상 보정 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>이 워크플로의 Plixara 활성화/비활성화</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>이 워크플로의 PLIX 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>이 워크플로의 모아레 제거 활성화/비활성화</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>모아레 제거</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>이 워크플로의 모아레 제거 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>이 워크플로의 언샤프 마스크 활성화/비활성화</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>이 워크플로의 언샤프 마스크 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>이 워크플로의 Quelrin 활성화/비활성화</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>이 워크플로의 QLR 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>이 워크플로의 적외선 Quelrin 활성화/비활성화</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>이 워크플로의 iQLR 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>이 워크플로의 Deepstack 활성화/비활성화</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Mezwara 활성화/비활성화</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>이 워크플로의 MZWR 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>이 워크플로의 Tonaquist 활성화/비활성화</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>이 워크플로의 Tonaquist 사전 설정 선택</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>스캔 크기 사전 설정 선택</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>스캔 크기&lt;br&gt;설정</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>이 워크플로의 스캔 크기 사전 설정 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>이 워크플로의 중립 스포이트 활성화/비활성화</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>중립 스포이트</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>새 사용자 지정 워크플로 만들기</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>새 태스크</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>기존 워크플로 복제</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>태스크 복제</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>대상 모드</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>현재 워크플로의 색상 모드 선택</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>현재 워크플로 삭제</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>태스크 삭제</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 미리 보기는 읽기 전용입니다. 매개 변수를 변경해도 적용되지 않습니다!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>현재 활성 스캔 프레임에서 프레임 설정 복사</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>기본 파일 이름 설정</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>파일 형식 선택</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>형식 옵션 설정</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>폴더 경로 설정</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>스캔을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>해상도 사전 설정 선택</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>해상도 단위 선택</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>출력 해상도 설정</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>스캔 해상도</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>출력 크기</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>출력 크기 제약 조건 선택</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>출력 크기 설정</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>출력 크기 단위 선택</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>스캔 매체</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>스캔할 매체 선택</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>포지티브/네거티브 모드</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>색상 모드 선택</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>출력 색상 형식 및 비트 심도</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>색상 형식 및 비트 심도 선택</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>활성화하면 이미지가 Deepstack으로 스캔됩니다</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>자동 프레임 감지</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>프리스캔 후 자동 프레임 감지 알고리즘 선택</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>프레임 사전 설정</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>새 프레임에 적용할 프레임 사전 설정 선택</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>새로 만든 프레임의 사전 설정 선택</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>단일 보관 명령 모드 시작</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>고해상도 프리스캔</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>프리스캔 배율 선택</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>데이터베이스에 항목 유지</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>처리된 프레임 정보를 데이터베이스에 유지할 일수입니다. </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>처리된 파일의 이전 항목을 데이터베이스에 유지할 일수입니다.</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>단일 보관 명령 암호</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>SCA 관리자만 SCA 모드를 시작하거나 끝낼 수 있도록 SCA 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>단일 보관 명령 모드를 시작하거나 끝내는 데 필요한 암호를 지정하십시오</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>암호 다시 입력</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>단일 보관 명령 암호 다시 입력</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>SCA 암호 다시 입력</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>이전 암호 확인</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>새 암호를 적용하려면 먼저 이전 암호를 입력해야 합니다</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>새 암호를 설정하려면 먼저 이전 암호를 입력해야 합니다</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>보관 실행당 전체 데이터 양:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>단일 보관 명령 실행 중에 생성되는 파일의 예상 전체 데이터 양</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>단일 보관 명령을 한 번 실행할 때 생성되는 파일의 전체 크기 예상치</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>사용 가능한 디스크 공간:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>하드 디스크에서 선택한 경로의 사용 가능한 디스크 공간입니다.</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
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
        <translation>기간: </translation>
    </message>
    <message>
        <source> days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>지정 안 됨</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>긴 변</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>짧은 변</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora의 환경 설정을 내보냅니다. 내보낸 환경 설정은 서비스 대화 상자에서 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>저해상도 프리스캔 수행 활성화/비활성화</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>초안 프리스캔</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>저해상도 스캔 수행 활성화/비활성화</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>초안 스캔</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>미리 보기용 Deepstack 활성화/비활성화(해당되는 경우)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Deepstack 미리 보기</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>100% 확대/축소를 제공하는 필터 대화 상자를 열 때 100% 프리스캔 자동 수행 활성화/비활성화</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>자동 프리스캔 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>100% 프리스캔을 수행할 때 적외선 프리스캔 추가 자동 수행 활성화/비활성화</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>항상 IR 프리스캔 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>광학 해상도로 3라인 스캔 수행</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>회색조 모드에서 색상 보정 활성화/비활성화</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>회색조에서 색상 보정</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>각 색상 채널의 아날로그 게인 설정</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>아날로그 게인</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>자동 노출로 인해 아날로그 게인이 비활성화되었습니다</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>아날로그 게인 값에 영향을 주는, 프리스캔 전 스캔 활성화/비활성화.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>응용 프로그램을 시작할 때 마지막으로 저장한 작업을 불러올지 묻습니다</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>시작 시 마지막 작업 제안</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>현재 작업 저장 제안</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>개요 대화 상자를 처음 열 때 썸네일을 자동으로 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>처음 표시할 때 개요 자동 새로 고침</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;개요 대화 상자에서 작업 관리자에 추가한 후 모든 이미지를 한 번의 일괄 처리로 프리스캔합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>개요에서 이미지 자동 프리스캔</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>홀더에서 찾은 스캔 프레임에는 자동 초점 대신 미리 설정된 초점 거리 사용</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>홀더에 미리 설정된 초점 거리 사용</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>일괄 모드의 스캔 횟수 지정</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>일괄 모드의 스캔 횟수</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>이미지 크기가 충분히 클 때 RoDiRU를 TIFF 안에 포함할지 결정합니다.</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>RoDiRU 포함</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;모든 스캔 프레임에 대해 기본 자동 선명도를 활성화/비활성화합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>자동 선명도</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>RGB 채널과 IR 채널 간의 최대 오프셋을 픽셀 단위로 설정합니다.</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>iQLR 정렬의 최대 오프셋</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>일반 스캔과 고노출 스캔 간의 최대 오프셋을 설정합니다.</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Deepstack 정렬의 최대 오프셋</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;도크 위젯 애니메이션 속도를 설정합니다. 슬라이더로 애니메이션 시간을 1초(느림)에서 0초(빠름, 애니메이션 없음) 사이로 조정합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>도크 위젯 애니메이션 시간</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>도크 위젯 애니메이션 속도를 설정합니다. 슬라이더로 애니메이션 시간을 1초(느림)에서 0초(빠름, 애니메이션 없음) 사이로 조정합니다.</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;작업 관리자 썸네일을 정사각형으로 표시할지 개별 가로세로 비율로 표시할지 결정합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>정사각형 작업 관리자 썸네일</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ostrel 스캔과 관련 없는 도구를 숨기는 간소화된 사용자 인터페이스를 활성화합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Ostrel 모드</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>일괄 처리가 완료되었을 때 재생할 사운드 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>처리 완료 사운드</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora의 환경 설정을 내보냅니다. 내보낸 환경 설정은 서비스 대화 상자에서 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>썸네일 영역에서 가로 스크롤할 때 마우스 휠(또는 마우스 영역)의 속도를 설정합니다.</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>마우스 휠 스크롤 속도</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>현재 활성 ZRX 폴더에서 새 파일과 삭제된 파일을 감시합니다.</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>폴더에서 새 파일 및 삭제된 파일 감시</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>활성화하면 ZRX가 현재 폴더의 이미지가 그동안 다른 프로그램에 의해 변경되었는지 주기적으로 확인합니다. 이미지가 2000개를 넘는 폴더에서는 계산 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>폴더에서 수정된 파일 감시</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>일반 확대로 전환, 조정 내용이 보이지 않음</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>100% 확대로 전환, 조정 내용이 보임</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>PLIX 사전 설정 선택</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX 약하게</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX 보통</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX 강하게</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>세기</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>PLIX 효과의 강도 설정 – 너무 높으면 이미지가 부자연스러워 보일 수 있음</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>강도 값(%)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>노이즈 감지 임계값 설정. 값이 높으면 이미지 세부가 노이즈로 감지될 수 있음</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>PLIX 적용에서 어두운 톤을 제외하는 임계값 설정(값이 높을수록 제외)</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>어두운 한계</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>일반 확대로 전환, 조정 내용이 보이지 않음</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>100% 확대로 전환, 조정 내용이 보임</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>표시 방식 선택</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>감지된 결함을 표시할 색상을 선택합니다.</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>결함 유형</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>처리할 결함 유형 선택</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>어두운 결함</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>밝은 결함</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>감지 감도 설정</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>타일 크기</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>결함으로 인식할 아티팩트 크기 설정</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>결함 표시</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>마커 크기 설정</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>마커 강도 설정</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>감소</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>증가</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>지우개 크기 설정</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>확인 (다시 경고하지 않음)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>경고를 다시 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>이 메시지를 다시 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>주의! 로그 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>파일 경로는 %1입니다. 해당 폴더에 대한 권한을 확인하십시오. 이러한 권한 문제가 있으면 응용 프로그램이 올바르게 실행되지 않을 수 있습니다!</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>제출</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>데이터베이스 뷰어</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>편집 내용을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>사용자 지정: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>모든 스캐너</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>오류 표시</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>자르기 모드</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>자르기 영역 이동</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>형태</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>그림자 추가</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>그림자 제거</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>그림자 편집</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>스캔 크기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>스캐너를 시작하는 중 문제가 발생했습니다.
드라이버가 올바르게 설치되었는지 확인하십시오.
지금 종료합니다...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>중요한 폴더가 없습니다. Velmora가 올바르게 설치되지 않았습니다.
다시 설치하십시오. 지금 종료합니다!</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>스캐너를 시작하는 중 문제가 발생했습니다.
드라이버가 올바르게 설치되었는지 확인하십시오.
지금은 이 스캐너를 사용할 수 없습니다...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>사진 설정</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>계조</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>전체 색상 보정</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>선택적 색상 보정</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>복제 도구</translation>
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
        <translation>모아레 제거</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>레이어 %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>더 밝게</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>더 밝게 +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>더 강하게</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>더 강하게 +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>더 강하게 ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>더 약하게</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>더 칙칙하게</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>더 따뜻하게</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>더 차갑게</translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation>마젠타 -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>마젠타 +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>마젠타 ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>더 약하게 +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>더 붉게</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>더 붉게 +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>더 푸르게</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>더 푸르게 +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>더 칙칙하게 +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>더 따뜻하게 +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>더 차갑게 +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>더 푸르게 ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>파랑 +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>파랑 ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>시안 +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>시안 ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>하늘색 +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>더 따뜻하게 ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>복제 도구</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>파일은 이전 상태 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>설정을 읽을 수 없어 초기화했습니다. 손상된 설정 파일은 %1(으)로 보관되었습니다.</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;단일 보관 모드를 끝내고 일반 Velmora 소프트웨어로 돌아갑니다.&lt;/p&gt;&lt;p&gt;단일 보관 명령 암호가 필요합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Kevalume을 사용하여 채도를 자동으로 보정합니다</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>색상 채도 설정</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>채도 값</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>색상 매트릭스</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6색</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12색</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>이 색상의 색상 보정 선택</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>새 레이어 추가 (최대 4개 레이어)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>이전 레이어로 이동</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>레이어 1 선택</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>레이어 2 선택</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>레이어 3 선택</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>레이어 4 선택</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>다음 레이어로 이동</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>레이어 삭제 (최소 1개 레이어)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>현재 색상의 보정 재설정 (Alt 키 + 클릭 = 모두 재설정)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>채도 값 설정</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> 채도: (A) 적응형 또는 (C) 클래식 동작</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>끌어서 색상 추가</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>끌어서 조정</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>끌어서 색상 제거</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>선택한 색상 표시</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>보기를 스크롤합니다. 보기를 마우스 오른쪽 버튼으로 클릭하면 아이콘 크기나 텍스트 표시를 변경할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>반경 수준</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>TORM 반경 크기 설정</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>TORM 강도 설정</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>섀도 너비</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>그림자 폭 설정</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>어두운 톤의 채도 설정</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>이미지 소스 선택</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>제조업체</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>필름 제조업체 선택</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>필름 유형 선택</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>필름 감도 선택</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>색상 캐스트 제거 활성화/비활성화</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>자동 주황색 마스크 확장</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>노출 수준 설정</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>주황색 마스크 감지 허용 오차 설정</translation>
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
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>모든 곡선 편집</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>빨강 곡선 편집</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>녹색 곡선 편집</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>파랑 곡선 편집</translation>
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
        <translation>명도 선택</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>곡선 편집</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>곡선 부드럽게</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>네거티브 곡선 저장</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>곡선 저장</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>색상 모드 선택: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>섀도 수준</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>하이라이트 수준</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>설정 저장 (설정을 삭제하려면 &lt;ALT&gt; 키를 누르고 있으십시오)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>고급 대화 상자 열기/닫기</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>일반 확대로 전환, 조정 내용이 근사치로 표시됨</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>100% 확대로 전환, 조정 내용이 자세히 표시됨</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>사전 설정 선택</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>세기</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>선명도 강도 설정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>효과 반경 크기 설정</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>선명도를 적용할 최소 대비 임계값 설정</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>과도한 선명도</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>과도한 선명도 강도 설정</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>밝은 부분 선명도</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>밝은 후광 선명도 강도 설정</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>어두운 부분 선명도</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>어두운 후광 선명도 강도 설정</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>어두운 부분 선명도 값</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>어두운 한계</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>어두운 톤을 선명도 적용에서 제외할 임계값 설정(값이 높을수록 제외)</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>효과 반경 크기 설정 </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>부드러운 섀도</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>섀도 부드럽게 하기 켜기/끄기</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>값을 기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>곡선 표시</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>계조 곡선 표시/숨기기</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>CMY 표시</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>곡선 표시 전환 (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>이 정보 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>이 정보 창 닫기</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>위 곡선의 이미지 저장</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>현재 보관 실행</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>완료된 실행</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>보관 매개 변수</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>더 큰 썸네일을 위해 행 높이 변경</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>마지막 보관 실행의 결과를 삭제합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;단일 보관 모드를 끝내고 일반 Velmora 소프트웨어로 돌아갑니다.&lt;/p&gt;&lt;p&gt;단일 보관 명령 암호가 필요합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Routewise 켜기/끄기</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>소스 선택</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>스캔할 원본 종류 선택</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>태스크</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>작업 선택</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>원본을 스캔하는 목적 선택</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>스캔 프레임 찾기/삭제 – 프레임 설정 불러오기/저장</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 이전 단계로 돌아가기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise 시작</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>개요 모드로 전환</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>개요/미리 보기 모드로 전환</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>미리 보기 모드로 전환</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>이미지 등급 지정</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>선택한 이미지에 등급을 지정합니다. 첫 번째 별을 클릭하면 등급이 해제됩니다</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>이미지 레이블 지정</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>선택한 이미지에 색상 레이블을 지정하거나 해제합니다.</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>썸네일 크기를 조정합니다.</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>상위 폴더로</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>마지막으로 방문한 폴더로</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>썸네일 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>목록 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>탐색 도구 열기/닫기</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>이미지와 폴더 정렬</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>한 단계 위 폴더로</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>파일 수: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>필터 문자열과 일치하는 이미지와 폴더만 표시합니다. ESC 키를 누르면 필터가 지워집니다.</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>Velmora에서 바로 이미지를 공유하려면 Dropbox 계정을 연결하십시오.</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Dropbox 가입</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>이미지 크기:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Dropbox 폴더에 게시합니다.</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Velmora에서 바로 이미지를 공유하려면 Flickr 계정을 연결하십시오.</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Flickr 가입</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>나만</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>가족</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>현재 이미지를 Flickr 계정에 업로드합니다</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>앨범 이름</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>공개 범위</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>프레임 감지 취소</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>캘리브레이션 ICC 프로파일의 색조 편차를 보정하려면 중립 타깃을 인쇄하고 프로파일을 수동으로 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>단계 크기는 중립성 테스트 차트에서 색상 패치 사이의 변화량을 정합니다. 값이 클수록 색상 단계가 커지고, 작을수록 더 세밀해집니다.</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>용지 및 인쇄 설정</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>중립 타깃 인쇄*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>단계 선택:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>타깃 선택:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>조정:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* 중립 타깃을 인쇄하기 전에 프린터 드라이버의 모든 색상 관리 기능을 비활성화하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>각 타깃에서 가장 중립적인 회색 패치를 찾아 그 번호를 아래 행렬에 입력하십시오.</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>프로파일 저장</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>하이라이트:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>중간톤:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>섀도:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;프린터 드라이버에서 색상 관리를 끄십시오!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>테스트 차트 인쇄</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>테스트 차트를 인쇄하면 편집한 행렬을 기준으로 현재 상태가 저장되고 적용됩니다.</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>테스트 이미지 인쇄</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>테스트 이미지를 인쇄할 때는 행렬의 현재 설정을 사용하지만 저장하지는 않습니다. 직접 저장하십시오.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>한 단계 뒤로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>편집을 마칩니다.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>프로파일 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Velmora 프로파일만</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>출력 프로파일 목록을 &quot;Velmora에서 만듦&quot;으로 필터링하거나 모두 표시합니다.</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;프로파일 편집기&lt;/b&gt; - 2단계 중 1단계 - 중립 타깃 인쇄</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>테스트 이미지 인쇄</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;현재 설정을 평가하려면 지금 테스트 이미지를 인쇄할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>선택한 이미지 없음</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>마스크</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>마스크 모드</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>보정할 마스크 선택</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>썸네일 새로 고침</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>삽입된 홀더를 스캔하여 모든 썸네일을 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>현재 개요 스캔 중지</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>선택 항목 추가</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>선택한 이미지를 작업 관리자에 추가</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>일괄 스캔의 오프셋, 인덱스, 범위 추가 설정</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>오프셋 조정</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>홀더를 왼쪽/오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>대화 상자 닫기</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>프리스캔하지 않고 대화 상자 닫기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>대화 상자 닫고 프리스캔</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>셀</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>확대/축소에 맞춤</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>맞게 회전</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>윤곽</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>모두 맞춤</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>캡션 제거</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>래스터</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>셀</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>정사각형으로</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>PDF 파일</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>이미지 스캔 중</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Paginor 인쇄</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>헤드라인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색상 선택</translation>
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
        <translation>로컬 폴더 탐색 패널을 표시하려면 누르십시오.</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>인쇄 옵션 패널을 표시합니다.</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>변형 설정이 있는 이미지 &amp; 레이아웃 캘리브레이션 패널을 표시합니다.</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>색상 관리</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>프린터 프로파일:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>ICC 프로파일 선택</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>렌더링 의도:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>렌더링 의도 선택</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>프린터 드라이버에서 색상 관리를 끄십시오.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>프린터 선택</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>해상도  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>용지 형식을 설정하려면 클릭하십시오</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>인쇄를 시작하려면 클릭하십시오</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>이미지 영역에 텍스트를 추가합니다</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>선택 항목 편집</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>눈금자</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>안내선</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>텍스트를 왼쪽으로 정렬합니다</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>변형 지우기</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>빠른 도움말</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>시계 방향 90° 회전</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>이미지 프레임을 시계 방향으로 90도 회전합니다</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>반시계 방향 90° 회전</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>이미지 프레임을 반시계 방향으로 90도 회전합니다</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>이미지 프레임을 상하로 반전합니다</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>이미지 프레임을 좌우로 반전합니다</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>이미지 프레임을 미리 보기 창 가운데에 놓습니다</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>페이지 맞춤</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>이미지 프레임을 페이지에 맞게 크기 조정합니다</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>도움말 동영상</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>보기를 10% 확대합니다</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>보기를 10% 축소합니다</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>텍스트를 가운데로 정렬합니다</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>텍스트를 오른쪽으로 정렬합니다</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>양쪽 정렬</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>텍스트를 양쪽으로 정렬합니다</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>글꼴 설정</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>글꼴 설정</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>이미지를 자릅니다</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>제목 추가</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>제목을 추가합니다</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>저작권 추가</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>저작권 표시를 추가합니다</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>글꼴 크게</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>글꼴 작게</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>맨 앞으로</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>맨 뒤로</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>캘리브레이션</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>눈금자입니다.</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;인쇄 미리 보기입니다. &lt;b&gt;Alt&lt;/b&gt; 키를 누른 채 &lt;b&gt;마우스 가운데 버튼&lt;/b&gt;으로 확대/축소합니다. &lt;b&gt;Ctrl&lt;/b&gt; 키(Mac OS에서는 &lt;b&gt;Cmd&lt;/b&gt;)를 누른 채 끌어서 이동할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>확대/축소 비율입니다. 목록에서 미리 정의된 확대/축소 비율을 선택하거나 값을 직접 입력할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>프린터 설정</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>밀리미터</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>포인트</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>눈금자 설정</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>눈금자 단위</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>눈금자의 측정 단위 선택</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>격자 활성화/비활성화</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>격자 색상 선택</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>격자선 간격</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>격자선 사이의 간격 설정</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>격자 측정 단위 선택</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>세분</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>격자 세분 수 설정</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색상 선택</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>글꼴 패밀리</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>글꼴 크기(포인트)</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>변형</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>측정 단위 선택</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>이미지 프레임 X축 위치 설정</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>이미지 프레임 Y축 위치 설정</translation>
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
        <translation>크기</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>이미지 프레임 너비 설정</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>이미지 프레임 높이 설정</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>이미지 프레임 배율을 백분율로 설정 (100이면 원래 크기)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>이미지 프레임 회전 각도 설정 (0이면 회전 없음)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>확대/축소:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>원본 이미지 해상도</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>이미지 배율</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>인쇄용 이미지 해상도</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>이미지 프레임 배율 설정 (100이면 원래 크기)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>스캔 해상도로 감당할 수 없는 배율입니다.</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>입력 </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>출력 </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>너비에 맞춤</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>높이에 맞춤</translation>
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
        <translation>프린터:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>용지:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>잉크:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>설정:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;프린터 프로파일링&lt;/b&gt; - 4단계 중 1단계 - 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 도우미가 ICC 프린터 프로파일 작성 과정을 안내합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;다음 정보를 입력하십시오&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;프린터 프로파일링&lt;/b&gt; - 4단계 중 2단계 - 타깃 인쇄</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>최종 인쇄와 똑같은 용지 및 품질 설정을 선택하십시오. 타깃을 인쇄하는 동안 프린터 드라이버의 모든 색상 관리 기능을 끄십시오.</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>프로파일링 타깃 인쇄</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;프린터 프로파일링&lt;/b&gt; - 4단계 중 3단계 - 타깃 스캔</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;인쇄한 타깃이 완전히 마른 뒤에 스캔하십시오. 용지에 따라 완전히 마르는 데 최대 24시간이 걸립니다. 지금 도우미를 닫고 나중에 프로파일링을 이어서 진행할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>프로파일링 타깃 스캔</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;프린터 프로파일링&lt;/b&gt; - 4단계 중 4단계 - ICC 프로파일 작성</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;도우미가 지금 ICC 프로파일을 작성합니다. 이 프로파일로 프린터가 정확한 색상의 이미지를 인쇄합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>모든 프레임 스캔 시작</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise 비활성. 활성화하려면 여기를 클릭하십시오</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise 시작</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 이전 단계로 돌아가기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>프리스캔 취소</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>프리스캔</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>프리스캔 시작</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>ZRX에서 선택한 파일을 엽니다. Routewise 모드에서는 파일 브라우저를 엽니다.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>해상도 선택</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>파일 이름 및 경로 선택</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>스캔 시작</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>표준 자동 조정</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>자동 CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>색상 캐스트 제거를 포함한 자동 조정</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>자동 재설정</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>자동 조정 재설정</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>히스토그램 대화 상자 표시</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>계조</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>계조 대화 상자 표시</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>전체 색상 보정</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>전체 색상 보정 대화 상자 표시</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>선택적 색상 보정</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>선택적 색상 보정 대화 상자 표시</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>풍경</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>풍경 자동 조정</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Tormalux 대화 상자 표시</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>언샤프 마스크 대화 상자 표시</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>활성 항목 삭제</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>현재 프레임 삭제</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>화이트 포인트</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>화이트 포인트 수동 설정</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>중립 포인트</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>중립 포인트 수동 설정</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>블랙 포인트</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>블랙 포인트 수동 설정</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> 확대</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>시계 반대 방향으로 회전</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>미리 보기를 시계 반대 방향으로 회전</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>미리 보기 좌우 반전</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>미리 보기 상하 반전</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>전체 이미지로 다시 축소</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>인물</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>인물 자동 조정</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>눈 자동 조정</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>PLIX 대화 상자 표시</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>iQLR 대화 상자 표시</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>QLR 대화 상자 표시</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Mezwara 대화 상자 표시</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Tonaquist 대화 상자 표시</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>모아레 제거</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>모아레 제거 대화 상자 표시</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>미리 보기를 시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>이미지 정보 표시</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Deepstack 활성화/비활성화</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>출력 색상 형식 및 비트 심도 선택</translation>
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
        <translation>포지티브</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>스캔할 원고 유형 선택</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>네거티브</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>스캔할 원본 종류 선택</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>반사 원고</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투과 원고</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>광폭 투과 원고</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>일괄 스캔</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>자동, CMS 등의 옵션 편집</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>저녁</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>저녁 자동 조정</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>골드</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>골드 자동 조정</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H 캐스트</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>하이라이트 캐스트 자동 조정</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS 캐스트</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>하이라이트 및 섀도 캐스트 자동 조정</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>야간</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>야간 자동 조정</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>피부</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>피부 자동 조정</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S 캐스트</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>섀도 캐스트 자동 조정</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>테크닉</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>테크닉 자동 조정</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>표준 캘리브레이션</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>표준 타깃으로 IT8 캘리브레이션 시작</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>고급 캘리브레이션</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>고급 단일 페이지 타깃으로 IT8 캘리브레이션 시작</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>고급 3슬라이드 캘리브레이션</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>고급 3슬라이드 타깃으로 IT8 캘리브레이션 시작</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>프린터 캘리브</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>프린터 캘리브레이션 시작</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>소프트 교정 활성화/비활성화</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>마스크 표시</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>미리 보기에서 마스크 표시/숨기기</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>모든 프레임 삭제</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>일반 도움말 표시</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Velmora 웹 사이트</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Velmora 웹 사이트 방문</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>35mm 슬라이드 홀더</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>35mm 슬라이드 홀더의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>35mm 스트립 필름 홀더</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>35mm 스트립 필름 홀더의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>4 x 5인치 슬라이드 홀더</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>4 x 5인치 슬라이드 홀더의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>모든 프레임</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>모든 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>모든 프레임에 설정 복사</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>모든 스캔 프레임에 프레임 설정 복사</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>35mm 슬라이드</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>35mm 슬라이드의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>35mm 스트립 필름</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>35mm 스트립 필름의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>6 x 4,5cm 슬라이드</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>6 x 4,5cm 슬라이드의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>6 x 6cm 슬라이드</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>6 x 6cm 슬라이드의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>6 x 7cm 슬라이드</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>6 x 7cm 슬라이드의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>6cm 슬라이드 홀더</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>6cm 슬라이드 홀더의 스캔 프레임 찾기</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF 끄기</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>자동 초점이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>AF 포인트 선택</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>사용자 지정 자동 초점 포인트 설정</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>자동 AF 포인트</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>자동 초점 포인트 자동 검색</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>수동 초점 대화 상자 열기</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF 켜기</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>자동 초점이 켜져 있습니다</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>초점 고정</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>고정 초점 사용 중: 클릭할 때마다 사용 가능한 모든 모드가 차례로 전환됩니다.</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>이미지 설정 저장</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>프레임 세트 저장</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>프레임 세트 저장</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>프레임 재설정</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>현재 스캔 프레임의 모든 설정 재설정</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>IPTC 메타데이터 편집</translation>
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
        <translation>작업 관리자</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>꺼내기</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>필름 꺼내기</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>삽입된 필름 홀더의 모든 이미지에 대한 썸네일 미리 보기를 만듭니다. 이 미리 보기를 바탕으로 스캔할 이미지를 선택하여 작업 관리자에 추가합니다.</translation>
    </message>
    <message>
        <source>about</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>다음 필름 또는 슬라이드 불러오기</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>이전 필름 또는 슬라이드 불러오기</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>투과 6 x 4.5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>투과 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>투과 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>투과 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>투과 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>투과 35mm 슬라이드</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>투과 35mm 필름</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>램프 캘리브레이션</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>스캐너 캘리브레이션</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>투과 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>업데이트 대화 상자를 엽니다</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>활성 프레임 최대화</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>스캔 프레임을 미리 보기 영역 전체 크기로 확대합니다</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>현재 작업 저장</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>현재 작업을 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>새 작업</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>다중 작업...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>다중 작업 대화 상자를 엽니다</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>모든 창 표시</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>모든 창을 표시합니다</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>플로팅 창 펼치기</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>모든 창을 펼칩니다</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>모든 창을 도크로</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>모든 창을 도크에 넣습니다</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>플로팅 창 접기</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Velmora 도크의 모든 창을 접습니다</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>도크 창 접기</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>도크 창 펼치기</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>웹 서비스에 공유</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>방향 전환</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>현재 스캔 프레임의 가로/세로 방향을 전환합니다</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>자동 이미지 최적화: 문서</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;ZRX 모드를 전환합니다. 미리 보기 영역을 두 번 클릭해도 ZRX 모드로 전환됩니다.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;ZRX 모드가 아닐 때는 &lt;ALT&gt; 키 + 마우스 왼쪽 클릭으로 미리 보기를 업데이트하고, &lt;SHIFT&gt; 키 + 마우스 왼쪽 클릭으로 기본 파일 브라우저를 엽니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Ostrel 자동 조정</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>다음 프레임 선택</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>프레임 목록에서 다음 스캔 프레임을 선택합니다</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>이전 프레임 선택</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>프레임 목록에서 이전 스캔 프레임을 선택합니다</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Kelvara 응용 프로그램 열기</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>핫 폴더 사전 설정으로 내보내기</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>프레임 설정을 Kelvara로 내보내기</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Velmora 지원</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Velmora 지원 페이지 방문</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>모든 프레임 세트를 삭제하고 새 기본 프레임 세트를 만듭니다</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>새 프레임 세트 만들기</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>현재 프레임 세트를 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>온라인 지원 요청</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>복제 도구 대화 상자 표시</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>새 작업 만들기</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>새 작업 만들기</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>현재 작업을 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>작업 저장</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>작업 저장</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>조명 끄기</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>오래된 프레임워크 확인</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;오래된 프레임워크를 표시하는 창을 엽니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>예:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>시작 번호:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>번호 사용</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공백</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>파일 이름 끝의 숫자 잘라내기</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>켜면 파일 이름 끝에 이미 있는 숫자가 잘립니다.
일괄 처리에서 &quot;다른 이름으로 저장&quot; 대화 상자의 자동 번호 지정 옵션을 사용할 때 유용합니다.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>작업 관리자에서 선택한 항목 처리</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>계정&lt;br&gt;설명:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime 자습서 동영상 열기</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF 도움말 문서 열기</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>업로드 중</translation>
    </message>
</context>
</TS>
