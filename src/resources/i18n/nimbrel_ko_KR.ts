<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>파일 &quot;%1&quot;이(가) &quot;%2&quot;에 없습니다</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>항목 &quot;%1&quot;을(를) 다운로드할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1에서 파일 %2을(를) 열 응용 프로그램을 찾지 못했습니다</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 클라이언트 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>계정 데이터베이스를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>로컬 라이브러리의 동기화 토큰을 제거하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>인증이 만료되었습니다. 다시 로그인하세요</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>서버에서 라이브러리 동기화 정보를 가져오지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>계정 설정</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>서버 주소를 입력하세요</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1은(는) 올바른 서버 주소가 아닙니다</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>계정 정보를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>변경 사항을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>계정 정보를 업데이트했습니다</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>라이브러리 정렬 기준</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>수정 시간</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>라이브러리 이름</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>로그인하지 않음</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>계정 설정</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>클릭하여 웹사이트 열기</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>Pro 버전</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>계정 없음</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>계정 %1을(를) 제거하시겠습니까?&lt;br&gt;&lt;br&gt;계정은 이 컴퓨터에서만 제거되며 모든 동기화 설정도 함께 제거됩니다. 서버의 계정에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>이 계정의 라이브러리 동기화를 해제하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>파일 활동은 %1 Server Professional Edition에서만 지원됩니다.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>활동 정보를 가져오지 못했습니다. %1하세요</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>아바타 폴더를 만들지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>인증서 데이터베이스를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>권한 확인 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>초기화 중...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>서버 정보 확인 중...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>파일 목록 다운로드 중...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>파일 다운로드 중...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>취소 중</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>서버에 연결 중...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>파일 색인 중...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>폴더 만드는 중...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>파일 변경 사항 병합 중...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>또는 동기화할 폴더를 끌어 놓기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>현재 다운로드 속도</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>현재 업로드 속도</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>별표</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>동기화할 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>모든 서버에 연결됨</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>연결된 서버 없음</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>일부 서버에 연결되지 않음</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>폴더 %1의 경로가 너무 길어 %2의 데이터를 저장할 수 없습니다. 경로가 더 짧은 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>dovel 구성을 만드는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>사전 구성 폴더 &quot;%1&quot;을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>%1에 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1을(를) 읽지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>라이브러리 만들기</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>보안상 암호화된 라이브러리의 비밀번호는 서버에 저장되지 않습니다. 비밀번호를 잊으면 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>디렉터리를 선택하세요</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>동기화할 디렉터리를 선택하세요</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>만드는 중...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>암호화 버전 2 미만의 라이브러리는 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>이 라이브러리의 암호화 키를 생성하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>다운로드 작업을 추가하지 못했습니다:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>서버에 라이브러리를 만들지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>%1 클라이언트를 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1이(가) 예기치 않게 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>다른 복사 또는 이동 작업이 진행 중입니다. 끝날 때까지 기다리세요.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>경로 &quot;%1&quot;이(가) 시스템 경로와 충돌합니다</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>경로 &quot;%1&quot;이(가) 기존 라이브러리와 충돌합니다</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>라이브러리 이름에 &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos; 같은 잘못된 문자가 있습니다</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>폴더 &quot;%1&quot; 동기화</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>라이브러리 &quot;%1&quot; 동기화</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>이 폴더를 동기화할 위치:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>이 라이브러리를 동기화할 위치:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>이 라이브러리의 비밀번호:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>새 동기화 폴더 만들기</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>이 기존 폴더와 동기화:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>기존 폴더와 동기화</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>동기화할 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>조직 정책에 따라 %1 폴더 밖에 라이브러리를 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>기존 파일 &quot;%1&quot;과(와) 충돌합니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>기존 라이브러리 &quot;%1&quot;과(와) 충돌합니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>폴더 &quot;%1&quot;이(가) 이미 있습니다. 이 폴더와 동기화하시겠습니까(내용이 병합됩니다)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>대신 새 폴더와 동기화하려면 아니요를 클릭하세요</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>다른 폴더 이름을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>다운로드 작업을 추가하지 못했습니다:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>라이브러리 다운로드 정보를 가져오지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>수정 세부 정보</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>상위 폴더 열기(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>클라우드 파일 브라우저</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>파일 업로드</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>폴더 업로드</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>이 라이브러리에 파일을 업로드할 권한이 없습니다</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>파일 정보를 가져오지 못했습니다&lt;br/&gt;%1하세요</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>이 폴더에 업로드할 권한이 없습니다</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>잘못된 폴더 이름입니다!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>이름 &quot;%1&quot;은(는) 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>파일을 잠그지 못했습니다</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>폴더 &quot;%1&quot;을(를) 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>파일 &quot;%1&quot;을(를) 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>이 항목들을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>공유하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>파일 &quot;%1&quot;의 업로드 링크 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>링크를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>같은 폴더에 파일을 붙여넣을 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>폴더를 그 하위 폴더에 붙여넣을 수 없습니다</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>라이브러리를 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>인증이 만료되었습니다</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>권한 오류!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>라이브러리/폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>파일 크기가 제한을 초과합니다</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>파일 수가 제한을 초과합니다</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>파일 &quot;%1&quot;이(가) 아직 동기화되지 않았습니다</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>파일 &quot;%1&quot;을(를) 열 수 없습니다. 경로가 라이브러리 폴더 밖을 가리킵니다</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>파일을 다운로드하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>파일 &quot;%1&quot;을(를) 다운로드하는 중입니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>파일 &quot;%1&quot;을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>저장할 파일 이름을 입력하세요...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>저장할 폴더의 경로를 입력하세요...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>기존 파일 &quot;%1&quot;을(를) 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>업로드할 파일 선택</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>업로드할 폴더 선택</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>파일 %1이(가) 이미 있습니다.&lt;br/&gt;덮어쓰시겠습니까?&lt;br/&gt;&lt;small&gt;(다른 이름으로 업로드하려면 &quot;아니요&quot;를 선택하세요.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>%1을(를) 업데이트할 파일 선택</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>파일 %1을(를) 업로드하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>파일 &quot;%1&quot;을(를) 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>파일 &quot;%1&quot;을(를) 다시 업로드할 수 없습니다. 로컬 버전을 교체하는 중입니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>캐시 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>캐시 폴더를 열 수 없습니다</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>항목 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>파일 &quot;%1&quot;을(를) 클라이언트 자체의 데이터 폴더에 저장할 수 없습니다. 다른 폴더를 선택하세요</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>마지막 수정</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>폴더에서 보기(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>파일 캐시 데이터베이스를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>공유 링크를 만들 권한이 없습니다</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>공유 링크를 가져오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>내부 링크를 가져오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>파일 &quot;%1&quot;이(가) %2에 의해 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>파일 &quot;%1&quot;의 잠금 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>파일 &quot;%1&quot;의 업로드 링크를 가져오지 못했습니다: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>다운로드 중에 로컬 사본이 변경되어 로컬 사본을 유지했습니다</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>임시 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>파일 경로에 잘못된 문자가 있습니다</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>파일을 디스크에 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>다운로드한 파일의 이전 버전을 제거하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>파일을 이동하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 초기화</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>폴더 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>폴더 %1을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>초기화가 끝나지 않았습니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>%1 폴더 선택</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>폴더를 선택하세요. 그 안에 %1 하위 폴더가 만들어집니다. 다운로드한 라이브러리는 기본적으로 그곳에 저장됩니다.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>디렉터리를 선택하세요</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>기본 라이브러리 다운로드</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1은(는) 파일을 라이브러리 단위로 관리합니다.
기본 라이브러리를 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>기본 라이브러리 확인 중...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>기본 라이브러리를 만들지 못했습니다:

서버 버전 2.1 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>기본 라이브러리를 가져오지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>기본 라이브러리 만드는 중...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>기본 라이브러리를 만들지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>기본 라이브러리를 다운로드하지 못했습니다:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>기본 라이브러리 다운로드 중...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>기본 라이브러리를 다운로드하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>기본 라이브러리를 다운로드하는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>기본 라이브러리를 다운로드했습니다.
&quot;열기&quot; 버튼을 클릭하여 확인하세요.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>동기화 오류 데이터베이스를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>더 불러오기</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>파일 색인 중</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>동기화 초기화 중</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>동기화 병합 중</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>동기화 대기 중</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>서버에 연결되지 않음</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>서버 인증 중</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>자동 동기화가 꺼져 있음</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>로그 파일을 업로드하지 못했습니다</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>로그 파일 업로드</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>로그 파일을 업로드했습니다</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>인증이 만료되었습니다</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>라이브러리/폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>권한 오류!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>로그 파일을 업로드하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>또는 %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>컴퓨터 이름:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>예: 철수의 노트북</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>서버:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>이메일 / 사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>통합 인증(SSO)</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>다시 로그인</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>서버 주소를 입력하세요</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1은(는) 올바른 서버 주소가 아닙니다</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>컴퓨터 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>로그인 중...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>네트워크 오류:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>서버 내부 오류</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>로그인 시도가 너무 잦습니다. 1분 후에 다시 시도하세요</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>로그인하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>로그인하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 서버 주소</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>서버 주소를 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1은(는) 올바른 서버 주소가 아닙니다. &apos;https://&apos;로 시작해야 합니다</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>서버 정보를 가져오지 못했습니다. 서버 주소를 확인하세요.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>클라이언트 SSO 링크를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO 로그인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>클라이언트 SSO 상태를 가져오지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>로그아웃되었습니다. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>계정 추가</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>파일 %1을(를) 동기화하지 못했습니다
다른 응용 프로그램이 파일을 잠갔습니다. 해당 응용 프로그램을 닫으면 파일이 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>폴더 %1을(를) 동기화하지 못했습니다
이 폴더의 파일 하나를 다른 응용 프로그램이 잠갔습니다. 해당 응용 프로그램을 닫으면 폴더가 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>파일 %1을(를) 동기화하지 못했습니다
다른 사용자가 파일을 잠갔습니다. 이 파일의 변경 사항은 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>%1을(를) 동기화하지 못했습니다
파일 경로에 잘못된 문자가 있어 이 컴퓨터로 동기화되지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>파일 %1을(를) 색인하지 못했습니다
파일 권한과 디스크 공간을 확인하세요.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>%1을(를) 동기화하지 못했습니다
파일 경로가 공백이나 마침표로 끝나 Windows에서 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>폴더 권한 설정에 따라 파일 %1의 변경이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>클라우드 전용 권한 설정에 따라 동기화가 거부되었습니다: %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>읽기 전용 라이브러리 %1의 변경 사항은 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>파일이 동시에 변경되었습니다. 파일 %1을(를) 충돌 파일로 저장했습니다</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>폴더 %1에 아직 업로드되지 않은 파일이 있어 nimbrel-recycle-bin 폴더로 옮겼습니다.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>파일 경로 %1에 Windows에서 지원하지 않는 기호가 있습니다.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>파일이 너무 많아 라이브러리를 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>파일 삭제 확인을 기다리는 중</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>파일 수 제한 설정 때문에 이 라이브러리에 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>파일 %1을(를) 다운로드하지 못했습니다. 디스크 공간이나 폴더 권한을 확인하세요</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>경로가 기존 파일 또는 폴더와 대소문자만 다릅니다. 다운로드되지 않습니다</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>라이브러리 %1의 폴더가 제거되었거나 이동되었습니다. 라이브러리 동기화를 해제했습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>&quot;%1&quot; 동기화됨</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>&quot;%1&quot;에 파일을 업로드했습니다</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>&quot;%1&quot; 외 %2개 파일을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>라이브러리 &quot;%1&quot;의 파일을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;경고:&lt;/b&gt; 이 서버의 SSL 인증서를 신뢰할 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>서버가 제시간에 응답을 마치지 못했습니다</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>로그를 초기화하지 못했습니다: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>%1에 접근하지 못했습니다</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>클라이언트 ID가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1을(를) 읽지 못했습니다</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>클라이언트 ID를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 내부 링크</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 내부 링크:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 데스크톱 접근 링크:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>내부 오류: 데몬에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>파일 목록 업로드 중</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>자동 동기화 끄기</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>자동 동기화 켜기</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>기본 창 표시</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>%1 폴더 열기(&amp;F)</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>%1 폴더 열기</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>로그 폴더 열기(&amp;L)</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>%1 로그 폴더 열기</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>파일 동기화 오류 표시</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>응용 프로그램 정보 표시</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>온라인 도움말(&amp;O)</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>%1 온라인 도움말 열기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>자동 동기화가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>일부 서버에 연결되지 않음</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>동기화 오류가 있습니다</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>공유 대상:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>권한:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>읽기/쓰기</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 공유</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>그룹 이름 입력</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>사용자 이름 또는 이메일 주소 입력</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>그룹 및 연락처 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>폴더의 공유 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>그룹 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>그룹 &quot;%1&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>이미 그룹 %1과(와) 공유했습니다</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>이미 사용자 %1과(와) 공유했습니다</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>이전 작업이 아직 진행 중입니다</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>공유 작업 실패: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>업데이트했습니다</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>제거했습니다</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>%1에 의해 잠김</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>마지막 수정</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>수정한 사람</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1 클라이언트가 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>저장 공간 할당량을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>서버 오류</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL 오류</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가함</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>추가 또는 수정함</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>삭제함</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>제거함</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정함</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>이름 바꿈</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>이동함</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>디렉터리 추가함</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>디렉터리 제거함</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>디렉터리 이름 바꿈</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>디렉터리 이동함</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>라이브러리를 다음 시점의 상태로 되돌림:</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>파일 &quot;%1&quot;을(를) %2 시점의 상태로 되돌렸습니다.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>삭제된 디렉터리를 복구함</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>라이브러리 이름 또는 설명을 변경함</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>%1 시스템의 자동 병합</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>라이브러리 만듦</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>라이브러리 이름 바꿈</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>라이브러리 삭제함</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>라이브러리 복원함</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>휴지통에서 %1일보다 오래된 항목을 제거함</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>휴지통의 모든 항목을 제거함</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>초안 게시함</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>초안 만듦</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>파일 만듦</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>파일 이름 바꿈</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>초안 삭제함</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>파일 삭제함</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>파일 복원함</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>파일 이동함</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>파일 업데이트함</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>폴더 만듦</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>폴더 이름 바꿈</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>폴더 삭제함</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>폴더 복원함</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>폴더 이동함</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 문서</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>텍스트 문서</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>오디오 파일</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>동영상 파일</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 문서</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint 문서</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel 문서</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>읽기 전용 폴더</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>다른 응용 프로그램이 파일을 잠갔습니다</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>다른 응용 프로그램이 폴더를 잠갔습니다</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>다른 사용자가 파일을 잠갔습니다</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>경로가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>색인 중 오류</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>경로가 공백이나 마침표로 끝납니다</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>경로에 &apos;|&apos; 또는 &apos;:&apos; 같은 잘못된 문자가 있습니다</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>폴더 권한 설정에 따라 파일 변경이 거부되었습니다</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>클라우드 전용 권한 설정에 따라 동기화가 거부되었습니다</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>쓰기 불가능한 라이브러리나 폴더에서 파일을 만들거나 변경했습니다</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>서버에서 권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>라이브러리에 대한 쓰기 권한이 없습니다</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>저장 공간 할당량 초과</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>프록시 주소를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>서버 주소를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>보안 연결을 설정하지 못했습니다. 서버 SSL 인증서를 확인하세요</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>데이터 전송이 중단되었습니다. 네트워크나 방화벽을 확인하세요</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>데이터 전송 시간이 초과되었습니다. 네트워크나 방화벽을 확인하세요</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>서버의 HTTP 리디렉션을 처리할 수 없습니다. 서버 구성을 확인하세요</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>서버 오류</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>클라이언트의 내부 데이터가 손상되었습니다. 라이브러리를 다시 동기화해 보세요</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>클라이언트에 데이터를 쓰지 못했습니다. 디스크 공간이나 폴더 권한을 확인하세요</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>서버에서 라이브러리가 삭제됨</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>서버의 라이브러리가 손상됨</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>파일이 동시에 변경되었습니다. 파일을 충돌 파일로 저장했습니다</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>아직 업로드되지 않은 파일이 있을 수 있는 폴더를 nimbrel-recycle-bin 폴더로 옮겼습니다.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>파일 경로에 Windows에서 지원하지 않는 기호가 있습니다</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>파일이 너무 많아 라이브러리를 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>파일 삭제 확인을 기다리는 중</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>파일 수 제한 설정 때문에 이 라이브러리에 파일을 업로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>파일을 다운로드하지 못했습니다. 디스크 공간이나 폴더 권한을 확인하세요</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>파일 블록을 업로드하지 못했습니다. 네트워크나 방화벽을 확인하세요</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>경로가 기존 파일 또는 폴더와 대소문자만 다릅니다. 다운로드되지 않습니다</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>로그아웃으로 동기화가 중지되었습니다. 필요하면 라이브러리를 다시 동기화하세요</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>암호화 키가 손상되었습니다. 새 라이브러리를 만들고 파일을 다시 업로드하세요</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>로컬 폴더 변경을 감시하지 못했습니다. Linux inotify 제한이나 무시 규칙을 확인하세요</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>다른 응용 프로그램이 파일을 잠갔습니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>색인 중 오류. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>경로가 공백이나 마침표로 끝납니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>경로에 &apos;|&apos; 또는 &apos;:&apos; 같은 잘못된 문자가 있습니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>쓰기 불가능한 라이브러리나 폴더에서 파일을 만들거나 변경했습니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>아직 업로드되지 않은 파일이 있을 수 있는 폴더를 nimbrel-recycle-bin 폴더로 옮겼습니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>파일 경로에 Windows에서 지원하지 않는 기호가 있습니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>파일을 다운로드하지 못했습니다. 디스크 공간이나 폴더 권한을 확인하세요. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>경로가 기존 파일 또는 폴더와 대소문자만 다릅니다. 다운로드되지 않습니다. 자세한 내용은 마우스 오른쪽 버튼을 클릭하고 &quot;동기화 오류 표시&quot;를 선택하세요</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1일 전</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1분 전</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>업로드한 파일이 크기 제한을 초과합니다</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>서버 내부 오류</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>작업이 취소됨</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>연결이 닫힘</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>작업이 취소되었습니다</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>파일 경로에 잘못된 문자가 있습니다</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>경로 또는 라이브러리 ID가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>업로드 링크를 만들 권한이 없습니다</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>내부 링크를 만들 권한이 없습니다</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>파일, 폴더 또는 라이브러리를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>서버 내부 오류</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>인증이 만료되었습니다</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>권한 오류!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>파일 크기가 제한을 초과합니다</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>파일 수가 제한을 초과합니다</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>파일 &quot;%1&quot;을(를)
업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>%1에 의해 파일이 잠겨 있습니다. 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>업로드 실패: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>업로드 성공</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>파일 &quot;%1&quot;을(를)
업로드했습니다.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1의 새 이름</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>파일 &quot;%1&quot;은(는)
다시 로그인하면 업로드됩니다.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>로컬 사본을 보관함</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>&quot;%1&quot;의 이전 로컬 사본을 로컬 캐시 폴더에 &quot;%2&quot;(으)로 보관했습니다</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>계정이 제거됨</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>파일 &quot;%1&quot;
이(가) 업로드되지 않았습니다: 계정이 제거되었습니다. 변경된 파일은 로컬 캐시 폴더에 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 업로드 중</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>파일 &quot;%1&quot;을(를) 업로드하지 못했습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>업로드 다시 시도</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>로컬 버전 삭제</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>로컬 버전을 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>다른 이름으로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>%1 다운로드 링크 생성(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>%1 업로드 링크 생성(&amp;G)</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>%1 내부 링크 생성(&amp;E)</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>사용자와 공유</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>그룹과 공유</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>잠금(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>다운로드 취소(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>이 폴더 동기화(&amp;S)</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>로컬 캐시 폴더 열기</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>이 기능은 Pro 버전에서만 사용할 수 있습니다
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>잠금 해제(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>다른 위치에 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>읽기 전용 파일은 제거할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>읽기 전용 파일은 잘라낼 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>소유자:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>마지막 수정:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>로컬 경로:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>동기화 간격:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>라이브러리 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>이 라이브러리는 아직 다운로드되지 않았습니다</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>오류: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>매초</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>%n초마다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>존재하지 않는 라이브러리 &quot;%2&quot;의 파일 &quot;%1&quot;을(를) 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>최근 업데이트</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>내 라이브러리</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>나와 공유됨</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>모두와 공유됨</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>그룹과 공유됨</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>동기화된 라이브러리</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>동기화 초기화 중</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>세부 정보 표시(&amp;D)</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>이 라이브러리의 세부 정보 표시</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>이 라이브러리 동기화(&amp;S)</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>이 라이브러리 동기화</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>지금 동기화(&amp;N)</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>이 라이브러리를 즉시 동기화</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>다운로드 취소(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>이 라이브러리의 다운로드 취소</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>로컬 폴더 열기(&amp;O)</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>로컬 폴더 열기</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>동기화 해제(&amp;U)</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>이 라이브러리 동기화 해제</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>자동 동기화 켜기</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>클라우드에서 보기(&amp;V)</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>talvon에서 이 라이브러리 보기</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>사용자와 공유</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>이 라이브러리를 사용자와 공유</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>그룹과 공유</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>이 라이브러리를 그룹과 공유</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>클라우드 파일 브라우저 열기(&amp;O)</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>내장 클라우드 파일 브라우저에서 이 라이브러리 열기</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>공유 나가기(&amp;L)</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>공유 나가기</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>이 라이브러리 다시 동기화(&amp;R)</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>이 라이브러리의 동기화를 해제하고 다시 동기화</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>동기화 간격 설정(&amp;I)</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>이 라이브러리의 동기화 간격 설정</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>동기화 오류 표시</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>동기화 오류 지우기</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>이 라이브러리의 동기화 오류 무시</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>자동 동기화 끄기</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>공유 &quot;%1&quot;에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>공유에서 나가지 못했습니다</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>라이브러리 &quot;%1&quot;의 동기화를 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>라이브러리 &quot;%1&quot;의 동기화를 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>이 작업을 취소하지 못했습니다:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>다운로드가 취소되었습니다</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>라이브러리 &quot;%1&quot;을(를) 다시 동기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>동기화 간격(초):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>라이브러리 &quot;%1&quot;의 동기화 간격 설정</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>이 폴더에 업로드할 권한이 없습니다</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>파일 &quot;%1&quot;을(를) 자기 자신으로 덮어쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>파일 &quot;%1&quot;을(를) 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>파일을 업로드하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>파일 &quot;%1&quot;을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>최근 업데이트</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>라이브러리 정보를 가져오지 못했습니다&lt;br/&gt;%1하세요</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>라이브러리 검색</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>폴더에서 보기(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>검색하지 못했습니다&lt;br/&gt;%1하세요</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>서버 연결 상태</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>연결 끊김</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>라이브러리 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>라이브러리 %1의 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>시작할 때 기본 창 숨기기</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>라이브러리가 동기화되면 알림</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>MS Office/LibreOffice 임시 파일 동기화</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>로그인 후 %1 자동 시작</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Dock에서 %1 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>FinderSync 확장 사용</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Windows 비호환 경로 메시지 숨기기</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>심볼릭 링크 동기화 안 함</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>다운로드 속도 제한(KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>업로드 속도 제한(KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>라이브러리 동기화를 자동으로 해제하지 않음</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>로컬 디렉터리가 제거되었거나 다른 이유로 접근할 수 없어도 라이브러리 동기화를 자동으로 해제하지 않습니다.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>서버에 라이브러리가 없어도 동기화 해제 안 함</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>서버에서 라이브러리를 찾을 수 없어도 동기화를 자동으로 해제하지 않습니다</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>HTTPS 동기화에서 서버 인증서 확인 안 함</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>다음보다 많은 파일을 삭제하기 전에 확인</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>언어(다시 시작 필요)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>프록시 유형:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>프록시 서버에 비밀번호 필요</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- 시스템 --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 프록시</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5 프록시</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>시스템 프록시</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>프록시 호스트 주소를 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>프록시 포트가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>프록시 사용자 이름을 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>프록시 비밀번호를 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>언어를 변경했습니다. 다시 시작하여 적용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>읽기/쓰기</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>공유 제거</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>읽기/쓰기</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>클릭하여 편집</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>만든 사람: %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>이전 작업이 아직 진행 중입니다</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>공유 링크</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>유효 기간(일)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>공유 링크:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>직접 다운로드</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>링크 생성</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>공유 링크를 생성하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>통합 인증(SSO)</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>신뢰할 수 없는 연결</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>선택 기억</translation>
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
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1에서 잘못된 보안 인증서를 사용합니다. 연결이 안전하지 않을 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>현재 RSA 키 지문: %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>이전 RSA 키 지문: %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>이 파일 열기</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>웹에서 보기(&amp;W)</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>웹사이트에서 이 파일 보기</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>별표 파일 정보를 가져오지 못했습니다&lt;br/&gt;%1하세요</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>아직 별표 표시한 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>파일 동기화 오류</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>동기화 오류가 없습니다.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>동기화 오류 설명</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>두 번 클릭하여 라이브러리 열기</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>파일 동기화 오류를 삭제하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>2단계 인증</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>2단계 인증 토큰 입력</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>이 기기 기억</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>2단계 인증 토큰을 입력하세요</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>%1 계정 정보를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>계정 정보 제거 중...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>업로드 링크</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>업로드 링크:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
