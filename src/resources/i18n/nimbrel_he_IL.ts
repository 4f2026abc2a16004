<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>הקובץ „%1” אינו קיים ב־„%2”</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>לא ניתן להוריד את הפריט „%1”</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>‏%1 לא מצא יישום לפתיחת הקובץ %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;לקוח %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>לא ניתן לפתוח את מסד נתוני החשבונות</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>לא ניתן להסיר את אסימוני הסנכרון של הספריות המקומיות: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>תוקף ההרשאה פג, נא להתחבר מחדש</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>לא ניתן לקבל מהשרת את פרטי הסנכרון של הספריות: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>הגדרות חשבון</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>כתובת השרת</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>דוא״ל</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>נא להזין את כתובת השרת</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>‏%1 אינה כתובת שרת תקינה</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>לא ניתן לשמור את פרטי החשבון</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>לא ניתן לשמור את השינויים: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>פרטי החשבון עודכנו</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>email</source>
        <translation>דוא״ל</translation>
    </message>
    <message>
        <source>server</source>
        <translation>שרת</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>מיון</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>מיון ספריות לפי</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>זמן שינוי</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>שם הספרייה</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>הגדרות חשבון</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>התנתקות</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>הוספת חשבון</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>יש ללחוץ כדי לפתוח את האתר</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>גרסת Pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>אין חשבון</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>להסיר את החשבון %1?&lt;br&gt;&lt;br&gt;החשבון יוסר רק ממחשב זה, יחד עם כל הגדרות הסנכרון. החשבון בשרת לא יושפע.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>לא ניתן להפסיק את סנכרון הספריות של חשבון זה: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>פעילויות קבצים נתמכות רק ב־%1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>לנסות שוב</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>לא ניתן לקבל את הפעילויות. נא %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>לא ניתן ליצור את תיקיית התמונות האישיות</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>לא ניתן לפתוח את מסד נתוני האישורים</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>בדיקת הרשאות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>מתבצע אתחול...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>בודק את פרטי השרת...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>מוריד את רשימת הקבצים...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>מוריד קבצים...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>הסתיים</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>מבטל</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>מתחבר לשרת...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>מאנדקס קבצים...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>יוצר תיקייה...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>ממזג שינויים בקבצים...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>או לגרור לכאן תיקייה לסנכרון</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>מהירות הורדה נוכחית</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>מהירות העלאה נוכחית</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ספריות</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>מסומנים בכוכב</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>פעילויות</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>נא לבחור תיקייה לסנכרון</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>כל השרתים מחוברים</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>אין שרת מחובר</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>חלק מהשרתים אינם מחוברים</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>הנתיב של התיקייה %1 ארוך מדי לאחסון הנתונים של %2. נא לבחור תיקייה עם נתיב קצר יותר.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>שגיאה ביצירת התצורה של dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>לא ניתן ליצור את תיקיית התצורה המוקדמת „%1”</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>לא ניתן לכתוב את %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>לא ניתן לקרוא את %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>יצירת ספרייה</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>נתיב:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>מוצפנת</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>מטעמי אבטחה, הסיסמה של ספרייה מוצפנת אינה נשמרת בשרת. אם תשכחו אותה, לא ניתן יהיה לשחזר אותה.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>סיסמה שוב:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>נא לבחור תיקייה</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>נא לבחור את התיקייה לסנכרון</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>התיקייה %1 אינה קיימת</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>נא להזין את השם</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>נא להזין את הסיסמה</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>הסיסמאות אינן תואמות</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>יוצר...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>אין תמיכה ביצירת ספרייה עם גרסת הצפנה נמוכה מ־2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>לא ניתן ליצור מפתח הצפנה לספרייה זו</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>לא ניתן להוסיף את משימת ההורדה:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>לא ניתן ליצור את הספרייה בשרת:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>לא ניתן לאתחל את לקוח %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>‏%1 נסגר באופן בלתי צפוי</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>פעולת העתקה או העברה אחרת מתבצעת כעת. נא להמתין עד לסיומה.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>הנתיב „%1” מתנגש עם נתיב מערכת</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>הנתיב „%1” מתנגש עם ספרייה קיימת</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>שם הספרייה מכיל תווים לא חוקיים כגון &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>סנכרון התיקייה „%1”</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>סנכרון הספרייה „%1”</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>סנכרון תיקייה זו אל:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>סנכרון ספרייה זו אל:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>בחירה...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>הסיסמה של ספרייה זו:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>יצירת תיקיית סנכרון חדשה</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>סנכרון עם התיקייה הקיימת הזו:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>סנכרון עם תיקייה קיימת</translation>
    </message>
    <message>
        <source>or</source>
        <translation>או</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>נא לבחור תיקייה</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>נא לבחור את התיקייה לסנכרון.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>הארגון שלך אינו מתיר להציב ספרייה מחוץ לתיקייה %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>נא להזין את הסיסמה</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>התיקייה אינה קיימת</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>התנגשות עם הקובץ הקיים „%1”, נא לבחור תיקייה אחרת.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>התנגשות עם הספרייה הקיימת „%1”, נא לבחור תיקייה אחרת.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>התיקייה „%1” כבר קיימת. לסנכרן איתה (התוכן ימוזג)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>יש ללחוץ על „לא” כדי לסנכרן עם תיקייה חדשה במקום</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>לא נמצא שם תיקייה חלופי</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>לא ניתן להוסיף את משימת ההורדה:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>לא ניתן לקבל את פרטי ההורדה של הספרייה:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>פרטי השינוי</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>פתיחה (&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>פתיחת תיקיית האב (&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>דפדפן הקבצים בענן</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>בית</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>חיפוש קבצים</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>העלאת קבצים</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>העלאת תיקייה</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>יצירת תיקייה</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>אין לך הרשאה להעלות קבצים לספרייה זו</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>לנסות שוב</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>לא ניתן לקבל את פרטי הקבצים&lt;br/&gt;נא %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>אין לך הרשאה להעלות לתיקייה זו</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>שם התיקייה</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>שם התיקייה אינו חוקי!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>השם „%1” כבר תפוס.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>לא ניתן ליצור את התיקייה</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>לא ניתן לנעול את הקובץ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>שינוי השם נכשל</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>למחוק את התיקייה „%1”?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>למחוק את הקובץ „%1”?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>למחוק את הפריטים האלה?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>המחיקה נכשלה</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>השיתוף נכשל</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>לא ניתן לקבל את פרטי קישור ההעלאה של הקובץ „%1”</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>לא ניתן לקבל את הקישור</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>לא ניתן להדביק קבצים לאותה תיקייה</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>לא ניתן להדביק תיקייה לתוך תת־תיקייה שלה</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>ההעתקה נכשלה</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>ההעברה נכשלה</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>יצירת הספרייה נכשלה!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>תוקף ההרשאה פג</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>שגיאת הרשאות!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>הספרייה/התיקייה לא נמצאה.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>גודל הקובץ חורג מהמגבלה</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>מספר הקבצים חורג מהמגבלה</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>הקובץ „%1” עדיין לא סונכרן</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>לא ניתן לפתוח את הקובץ „%1”: הנתיב שלו מוביל אל מחוץ לתיקיית הספרייה</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>לא ניתן להוריד את הקובץ: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>הקובץ „%1” נמצא בהורדה, נא לנסות שוב מאוחר יותר</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>לא ניתן להסיר את הקובץ „%1”</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>נא להזין את שם הקובץ לשמירה...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>נא להזין את נתיב התיקייה שבה לשמור...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>לשכתב את הקובץ הקיים „%1”?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>נא לבחור קובץ להעלאה</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>נא לבחור תיקייה להעלאה</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>הקובץ %1 כבר קיים.&lt;br/&gt;לשכתב אותו?&lt;br/&gt;&lt;small&gt;(יש לבחור „לא” כדי להעלות בשם חלופי).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>נא לבחור קובץ לעדכון %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>לא ניתן להעלות את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>לא ניתן לשמור את הקובץ „%1”</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>לא ניתן להעלות שוב את הקובץ „%1”: הגרסה המקומית שלו מוחלפת כעת, נא לנסות שוב מאוחר יותר</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>לא ניתן ליצור את תיקיית המטמון</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>לא ניתן לפתוח את תיקיית המטמון</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>פריט אחד</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n פריט</numerusform>
            <numerusform>%n פריטים</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>לא ניתן לשמור את הקובץ „%1” בתיקיית הנתונים של הלקוח עצמו, נא לבחור תיקייה אחרת</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>שינוי אחרון</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>הצגה בתיקייה (&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>הצגה בתיקייה</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>לא ניתן לפתוח את מסד הנתונים של מטמון הקבצים</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>אין הרשאה ליצור קישור שיתוף</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>לא ניתן לקבל את קישור השיתוף: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>לא ניתן לקבל את הקישור הפנימי: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>הקובץ „%1” נעול על ידי %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>לא ניתן לקבל את פרטי הנעילה של הקובץ „%1”</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>לא ניתן לקבל קישור העלאה לקובץ „%1”: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>העותק המקומי שונה במהלך ההורדה ונשמר</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>לא ניתן ליצור תיקיות</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>לא ניתן ליצור קבצים זמניים</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>תווים לא חוקיים בנתיב הקובץ</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>לא ניתן לכתוב את הקובץ לדיסק</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>לא ניתן להסיר את הגרסה הישנה של הקובץ שהורד</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>לא ניתן להעביר את הקובץ</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>אתחול %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>בחירה...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>התיקייה %1 אינה קיימת</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>לא ניתן ליצור את התיקייה %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>האתחול לא הסתיים. לצאת בכל זאת?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>בחירת תיקיית %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>נא לבחור תיקייה. בתוכה תיווצר תת־תיקייה %1. ספריות שתורידו יישמרו בה כברירת מחדל.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>נא לבחור תיקייה</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>הורדת ספריית ברירת המחדל</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>הפעלה ברקע</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>‏%1 מארגן קבצים בספריות.
להוריד את ספריית ברירת המחדל שלך?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>בודק את ספריית ברירת המחדל שלך...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>לא ניתן ליצור את ספריית ברירת המחדל:

נדרש שרת בגרסה 2.1 ומעלה.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>לא ניתן לקבל את ספריית ברירת המחדל:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>יוצר את ספריית ברירת המחדל...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>לא ניתן ליצור את ספריית ברירת המחדל:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>לא ניתן להוריד את ספריית ברירת המחדל:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>מוריד את ספריית ברירת המחדל...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>לא ניתן להוריד את ספריית ברירת המחדל:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>שגיאה בהורדת ספריית ברירת המחדל: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>ספריית ברירת המחדל הורדה.
יש ללחוץ על הכפתור „פתיחה” כדי להציג אותה.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>לא ניתן לפתוח את מסד נתוני שגיאות הסנכרון</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>טעינת עוד</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>מסונכרנת</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>מאנדקס קבצים</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>מכין סנכרון</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>מוריד</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>מעלה</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>ממזג</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>ממתין לסנכרון</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>השרת אינו מחובר</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>מאמת מול השרת</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>הסנכרון האוטומטי כבוי</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>העלאת קובצי היומן נכשלה</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>העלאת קובצי יומן</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>קובצי היומן הועלו</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>תוקף ההרשאה פג</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>הספרייה/התיקייה לא נמצאה.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>שגיאת הרשאות!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>העלאת קובצי היומן נכשלה: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>דוחס</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>‏%1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>הוספת חשבון</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>לדוגמה: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>או %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>התחברות אוטומטית</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>שם המחשב:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>לדוגמה: המחשב הנייד של דני</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>שרת:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>דוא״ל / שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>כניסה אחידה</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>התחברות מחדש</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>נא להזין את כתובת השרת</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>‏%1 אינה כתובת שרת תקינה</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>נא להזין את שם המשתמש</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>נא להזין את הסיסמה</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>נא להזין את שם המחשב</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>מתחבר...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>שגיאת רשת:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>שגיאה פנימית בשרת</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>ניסיונות התחברות תכופים מדי, נא להמתין דקה</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>דוא״ל או סיסמה שגויים</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>ההתחברות נכשלה</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>ההתחברות נכשלה: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>כתובת שרת %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>כתובת השרת אינה יכולה להיות ריקה</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>‏%1 אינה כתובת שרת תקינה. עליה להתחיל ב־&apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>לא ניתן לקבל את פרטי השרת. נא לבדוק את כתובת השרת.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>לא ניתן לקבל את קישור ה־SSO של הלקוח.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>התחברות SSO נכשלה.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>לא ניתן לקבל את מצב ה־SSO של הלקוח.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>התנתקת. נא </translation>
    </message>
    <message>
        <source>login</source>
        <translation>להתחבר</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>הוספת חשבון</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>לא ניתן לסנכרן את הקובץ %1
הקובץ נעול על ידי יישום אחר. הוא יעודכן כשתסגרו את היישום.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>לא ניתן לסנכרן את התיקייה %1
קובץ בתיקייה זו נעול על ידי יישום אחר. התיקייה תעודכן כשתסגרו את היישום.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>לא ניתן לסנכרן את הקובץ %1
הקובץ נעול על ידי משתמש אחר. שינויים בקובץ זה אינם מועלים.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>לא ניתן לסנכרן את %1
הנתיב מכיל תווים לא חוקיים. הוא אינו מסונכרן למחשב זה.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>לא ניתן לאנדקס את הקובץ %1
נא לבדוק את הרשאות הקובץ ואת השטח הפנוי בדיסק.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>לא ניתן לסנכרן את %1
הנתיב מסתיים ברווח או בנקודה ולא ניתן ליצור אותו ב־Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>השינוי בקובץ %1 נדחה על ידי הגדרת ההרשאות של התיקייה.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>הסנכרון נדחה על ידי הרשאות „בענן בלבד” %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>שינויים בספרייה לקריאה בלבד %1 לא יועלו.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>שינויים בו־זמניים בקובץ. הקובץ %1 נשמר כקובץ התנגשות</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>התיקייה %1 הועברה לתיקייה nimbrel-recycle-bin כי היא מכילה קבצים שטרם הועלו.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>הנתיב %1 מכיל סמלים ש־Windows אינו תומך בהם.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>לא ניתן לסנכרן את הספרייה כי יש בה יותר מדי קבצים.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>ממתין לאישור מחיקת קבצים</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>לא ניתן להעלות קבצים לספרייה זו בגלל הגבלת מספר הקבצים.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>לא ניתן להוריד את הקובץ %1. נא לבדוק את השטח בדיסק או את הרשאות התיקייה</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>הנתיב שונה מקובץ או מתיקייה קיימים רק באותיות רישיות/קטנות. הוא לא יורד</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>התיקייה של הספרייה %1 הוסרה או הועברה. סנכרון הספרייה הופסק.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1” מסונכרנת</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>קבצים הועלו אל „%1”</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>נמחקו „%1” ועוד %2 קבצים.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>למחוק קבצים בספרייה „%1”?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;אזהרה:&lt;/b&gt; אישור ה־SSL של שרת זה אינו מהימן. להמשיך בכל זאת?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>השרת לא השלים את תשובתו בזמן</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>לא ניתן לאתחל את היומן: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>אין גישה אל %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>מזהה לקוח שגוי</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>לא ניתן לקרוא את %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>לא ניתן לשמור את מזהה הלקוח</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>קישור פנימי של %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>קישור פנימי של %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>קישור גישה משולחן העבודה של %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>שגיאה פנימית: לא ניתן להתחבר לשירות</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>מעלה את רשימת הקבצים</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>כיבוי סנכרון אוטומטי</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>הפעלת סנכרון אוטומטי</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>יציאה (&amp;Q)</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>הצגת החלון הראשי</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>פתיחת התיקייה של %1 (&amp;F)</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>פתיחת התיקייה של %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>פתיחת תיקיית היומנים (&amp;L)</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>פתיחת תיקיית היומנים של %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>הצגת שגיאות סנכרון של קבצים</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>אודות (&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>הצגת מידע על היישום</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>עזרה מקוונת (&amp;O)</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>פתיחת העזרה המקוונת של %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>הסנכרון האוטומטי כבוי</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>חלק מהשרתים אינם מחוברים</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>יש שגיאות סנכרון</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>מעלה</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>מוריד</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>הצגה</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>שיתוף עם:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>שיתוף</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>הרשאה:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>קריאה וכתיבה</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>קריאה בלבד</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>שיתוף %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>נא להזין שם קבוצה</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>נא להזין שם משתמש או כתובת דוא״ל</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>לא ניתן לקבל את פרטי הקבוצות ואנשי הקשר שלך</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>לא ניתן לקבל את פרטי השיתוף של התיקייה</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>נא להזין את שם הקבוצה</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>נא להזין את שם המשתמש</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>אין קבוצה בשם „%1”</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>כבר משותף עם הקבוצה %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>כבר משותף עם המשתמש %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>הפעולה הקודמת עדיין מתבצעת</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>פעולת השיתוף נכשלה: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>עודכן</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>הוסר</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>נעול על ידי %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>שינוי אחרון</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>שונה על ידי</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>לקוח %1 כבר פועל</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>שגיאת רשת: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>מכסת האחסון נוצלה</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>שגיאת שרת</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>שגיאת SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>נוסף</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>נוסף או שונה</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>נמחק</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>הוסר</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>שונה שם</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>הועבר</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>נוספה תיקייה</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>הוסרה תיקייה</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>שונה שם תיקייה</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>הועברה תיקייה</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ועוד %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>הספרייה שוחזרה למצבה בתאריך</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>הקובץ „%1” שוחזר למצבו בתאריך %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>שוחזרה תיקייה שנמחקה</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>שונו שם או תיאור הספרייה</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>מיזוג אוטומטי על ידי מערכת %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>נוצרה ספרייה</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>שונה שם ספרייה</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>נמחקה ספרייה</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>שוחזרה ספרייה</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>הוסרו מהאשפה פריטים ישנים מ־%1 ימים</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>הוסרו כל הפריטים מהאשפה</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>פורסמה טיוטה</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>נוצרה טיוטה</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>נוצר קובץ</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>שונה שם קובץ</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>נמחקה טיוטה</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>נמחק קובץ</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>שוחזר קובץ</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>הועבר קובץ</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>עודכן קובץ</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>נוצרה תיקייה</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>שונה שם תיקייה</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>נמחקה תיקייה</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>שוחזרה תיקייה</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>הועברה תיקייה</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>מסמך PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>קובץ תמונה</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>מסמך טקסט</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>קובץ שמע</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>קובץ וידאו</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>מסמך Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>מסמך PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>מסמך Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>מסמך</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>תיקייה לקריאה בלבד</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>הקובץ נעול על ידי יישום אחר</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>התיקייה נעולה על ידי יישום אחר</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>הקובץ נעול על ידי משתמש אחר</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>הנתיב אינו תקין</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>שגיאה באינדוקס</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>הנתיב מסתיים ברווח או בנקודה</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>הנתיב מכיל תווים לא חוקיים כגון &apos;|&apos; או &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>השינוי בקובץ נדחה על ידי הגדרת ההרשאות של התיקייה</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>הסנכרון נדחה על ידי הרשאות „בענן בלבד”</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>נוצר או עודכן קובץ בספרייה או בתיקייה ללא הרשאת כתיבה</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>ההרשאה נדחתה בשרת</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>אין הרשאת כתיבה לספרייה</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>מכסת האחסון מלאה</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>שגיאת רשת</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>לא ניתן לפענח את כתובת המתווך</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>לא ניתן לפענח את כתובת השרת</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>לא ניתן להתחבר לשרת</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>לא ניתן ליצור חיבור מאובטח. נא לבדוק את אישור ה־SSL של השרת</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>העברת הנתונים נקטעה. נא לבדוק את הרשת או את חומת האש</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>תם הזמן להעברת הנתונים. נא לבדוק את הרשת או את חומת האש</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>הפניית HTTP מהשרת שלא טופלה. נא לבדוק את תצורת השרת</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>שגיאת שרת</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>הנתונים הפנימיים של הלקוח פגומים. נא לנסות לסנכרן מחדש את הספרייה</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>לא ניתן לכתוב נתונים בלקוח. נא לבדוק את השטח בדיסק או את הרשאות התיקייה</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>הספרייה נמחקה בשרת</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>הספרייה פגומה בשרת</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>אין די זיכרון</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>שינויים בו־זמניים בקובץ. הקובץ נשמר כקובץ התנגשות</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>תיקייה שעשויה להכיל קבצים שטרם הועלו הועברה לתיקייה nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>נתיב הקובץ מכיל סמלים ש־Windows אינו תומך בהם</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>לא ניתן לסנכרן את הספרייה כי יש בה יותר מדי קבצים.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>ממתין לאישור מחיקת קבצים</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>לא ניתן להעלות קבצים לספרייה זו בגלל הגבלת מספר הקבצים.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>לא ניתן להוריד את הקובץ. נא לבדוק את השטח בדיסק או את הרשאות התיקייה</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>לא ניתן להעלות את גושי הקובץ. נא לבדוק את הרשת או את חומת האש</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>הנתיב שונה מקובץ או מתיקייה קיימים רק באותיות רישיות/קטנות. הוא לא יורד</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>הסנכרון נעצר עקב התנתקות. נא לסנכרן מחדש את הספרייה אם צריך</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>מפתח ההצפנה פגום. נא ליצור ספרייה חדשה ולהעלות את הקבצים שוב</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>לא ניתן לעקוב אחר שינויים בתיקייה המקומית. נא לבדוק את מגבלות inotify של Linux או את כללי ההתעלמות</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>הקובץ נעול על ידי יישום אחר. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>שגיאה באינדוקס. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>הנתיב מסתיים ברווח או בנקודה. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>הנתיב מכיל תווים לא חוקיים כגון &apos;|&apos; או &apos;:&apos;. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>נוצר או עודכן קובץ בספרייה או בתיקייה ללא הרשאת כתיבה. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>תיקייה שעשויה להכיל קבצים שטרם הועלו הועברה לתיקייה nimbrel-recycle-bin. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>נתיב הקובץ מכיל סמלים ש־Windows אינו תומך בהם. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>לא ניתן להוריד את הקובץ. נא לבדוק את השטח בדיסק או את הרשאות התיקייה. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>הנתיב שונה מקובץ או מתיקייה קיימים רק באותיות רישיות/קטנות. הוא לא יורד. לפרטים יש ללחוץ לחיצה ימנית ולבחור „הצגת שגיאות סנכרון”</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>זה עתה</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>לפני יום</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>לפני דקה</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>לפני שעה</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>הקובץ שהועלה חורג ממגבלת הגודל</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>שגיאה פנימית בשרת</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>המשימה בוטלה</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>החיבור נסגר</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>הפעולה בוטלה</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>תווים לא חוקיים בנתיב הקובץ</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ממתין</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>נתיב או מזהה ספרייה לא תקינים.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>אין הרשאה ליצור קישור העלאה</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>אין הרשאה ליצור קישור פנימי</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>הקובץ, התיקייה או הספרייה לא נמצאו.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>שגיאה פנימית בשרת</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>ההעתקה נכשלה</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>תוקף ההרשאה פג</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>שגיאת הרשאות!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>גודל הקובץ חורג מהמגבלה</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>מספר הקבצים חורג מהמגבלה</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>העלאת הקובץ „%1”
נכשלה.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>הקובץ נעול על ידי %1, נא לנסות שוב מאוחר יותר</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>ההעלאה נכשלה: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>ההעלאה הצליחה</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>הקובץ „%1”
הועלה בהצלחה.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>שם חדש עבור %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>לפני %n יום</numerusform>
            <numerusform>לפני %n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>לפני %n דקה</numerusform>
            <numerusform>לפני %n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>לפני %n שעה</numerusform>
            <numerusform>לפני %n שעות</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>הקובץ „%1”
יועלה ברגע שתתחברו שוב.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>העותק המקומי נשמר</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>עותק מקומי קודם של „%1” נשמר בשם „%2” בתיקיית המטמון המקומית</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>החשבון הוסר</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>הקובץ &quot;%1&quot;
לא הועלה: החשבון שלו הוסר. הקובץ שהשתנה נשאר בתיקיית המטמון המקומית.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>ממתין</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>העלאה</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>מוריד את %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>מעלה את %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>‏%1 מתוך %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>העלאת הקובץ „%1” נכשלה. לנסות שוב?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>הפסקה</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>ניסיון חוזר של ההעלאה</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>מחיקת הגרסה המקומית</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>שמירת הגרסה המקומית בשם...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>שמירה בשם... (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>יצירת קישור הורדה של %1 (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>יצירת קישור העלאה של %1 (&amp;G)</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>יצירת קישור פנימי של %1 (&amp;E)</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>שיתוף עם משתמש</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>שיתוף עם קבוצה</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>גזירה (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>העתקה (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>הדבקה (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>נעילה (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>שינוי שם (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>מחיקה (&amp;D)</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>ביטול ההורדה (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>סנכרון תיקייה זו (&amp;S)</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>פתיחת תיקיית המטמון המקומית</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>תכונה זו זמינה בגרסת Pro בלבד
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>ביטול נעילה (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>שמירה אל... (&amp;S)</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>לא ניתן להסיר קבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>לא ניתן לגזור קבצים לקריאה בלבד</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>בעלים:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>שינוי אחרון:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>נתיב מקומי:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>מרווח סנכרון:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>הספרייה „%1”</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>ספרייה זו טרם הורדה</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>שגיאה: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>כל שנייה</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>כל %n שנייה</numerusform>
            <numerusform>כל %n שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>לא ניתן לפתוח את הקובץ „%1” מהספרייה „%2” שאינה קיימת</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>עודכנו לאחרונה</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>הספריות שלי</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>משותפות איתי</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>משותפות עם כולם</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>משותפות עם קבוצות</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>ספריות מסונכרנות</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>מכין סנכרון</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>הצגת פרטים (&amp;D)</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>הצגת הפרטים של ספרייה זו</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>סנכרון ספרייה זו (&amp;S)</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>סנכרון ספרייה זו</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>סנכרון עכשיו (&amp;N)</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>סנכרון ספרייה זו מיד</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>ביטול ההורדה (&amp;C)</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>ביטול ההורדה של ספרייה זו</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>פתיחת התיקייה המקומית (&amp;O)</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>פתיחת התיקייה המקומית</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>הפסקת סנכרון (&amp;U)</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>הפסקת הסנכרון של ספרייה זו</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>הפעלת סנכרון אוטומטי</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>הצגה בענן (&amp;V)</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>הצגת ספרייה זו ב־talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>שיתוף עם משתמש</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>שיתוף ספרייה זו עם משתמש</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>שיתוף עם קבוצה</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>שיתוף ספרייה זו עם קבוצה</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>פתיחה בדפדפן הקבצים בענן (&amp;O)</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>פתיחת ספרייה זו בדפדפן הקבצים המובנה בענן</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>עזיבת השיתוף (&amp;L)</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>עזיבת השיתוף</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>סנכרון מחדש של ספרייה זו (&amp;R)</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>הפסקת הסנכרון של ספרייה זו וסנכרון מחדש</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>הגדרת מרווח סנכרון (&amp;I)</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>הגדרת מרווח הסנכרון של ספרייה זו</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>הצגת שגיאות סנכרון</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>ניקוי שגיאות סנכרון</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>התעלמות משגיאות הסנכרון של ספרייה זו</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>כיבוי סנכרון אוטומטי</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>לעזוב את השיתוף „%1”?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>עזיבת השיתוף נכשלה</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>להפסיק את הסנכרון של הספרייה „%1”?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>לא ניתן להפסיק את הסנכרון של הספרייה „%1”</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>לא ניתן לבטל משימה זו:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>ההורדה בוטלה</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>לסנכרן מחדש את הספרייה „%1”?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>מרווח סנכרון (בשניות):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>הגדרת מרווח הסנכרון של הספרייה „%1”</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>אין לך הרשאה להעלות לתיקייה זו</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>לא ניתן לשכתב את הקובץ „%1” בעצמו</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>לשכתב את הקובץ „%1”?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>העלאת הקובץ נכשלה: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>לא ניתן למחוק את הקובץ „%1”</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>עודכנו לאחרונה</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>לנסות שוב</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>לא ניתן לקבל את פרטי הספריות&lt;br/&gt;נא %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>חיפוש ספריות</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>הצגה בתיקייה (&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>הצגה בתיקייה</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>חיפוש קבצים</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>לנסות שוב</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>החיפוש נכשל&lt;br/&gt;נא %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>מצב החיבור לשרתים</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>מנותק</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>נא לספק את סיסמת הספרייה</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>נא לספק את הסיסמה של הספרייה %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>נא להזין את הסיסמה</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>סיסמה שגויה</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>הסתרת החלון הראשי בעת ההפעלה</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>הודעה כשהספריות מסונכרנות</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>סנכרון קבצים זמניים של MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>הפעלת %1 אוטומטית לאחר ההתחברות</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>הסתרת הסמל של %1 מה־Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>הפעלת ההרחבה FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>הסתרת ההודעה על נתיבים שאינם תואמים ל־Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>ללא סנכרון קישורים סמליים</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>מגבלת מהירות הורדה (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>מגבלת מהירות העלאה (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>בסיסי</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>לא להפסיק סנכרון ספרייה באופן אוטומטי</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>לא להפסיק אוטומטית סנכרון ספרייה כשהתיקייה המקומית שלה הוסרה או אינה נגישה מסיבות אחרות.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>לא להפסיק סנכרון של ספרייה שאינה בשרת</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>לא להפסיק אוטומטית סנכרון של ספרייה שלא נמצאה בשרת</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>לא לאמת את אישור השרת בסנכרון HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>אישור לפני מחיקה של יותר קבצים מאשר</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>מתקדם</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>שפה (נדרשת הפעלה מחדש)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>סוג מתווך:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>מארח:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>פתחה:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>שרת המתווך דורש סיסמה</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- מערכת --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>מתווך HTTP</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>מתווך SOCKS5</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>מתווך המערכת</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>כתובת המתווך אינה יכולה להיות ריקה</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>פתחת המתווך שגויה</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>שם המשתמש של המתווך אינו יכול להיות ריק</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>הסיסמה של המתווך אינה יכולה להיות ריקה</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>שיניתם את השפה. להפעיל מחדש כדי להחיל אותה?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>קריאה וכתיבה</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>קריאה בלבד</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>הסרת השיתוף</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>קריאה בלבד</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>קריאה וכתיבה</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>יש ללחוץ לעריכה</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>נוצר על ידי %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>User</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>הרשאה</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>הפעולה הקודמת עדיין מתבצעת</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>קישור שיתוף</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>הצגת הסיסמה</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>ימי תוקף</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>קישור שיתוף:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>הורדה ישירה</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>יצירת קישור</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>לא ניתן ליצור קישור שיתוף: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>כניסה אחידה</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>חיבור לא מהימן</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>לזכור את הבחירה שלי</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>‏%1 משתמש באישור אבטחה לא תקין. ייתכן שהחיבור אינו מאובטח. להמשיך?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>טביעת האצבע הנוכחית של מפתח ה־RSA היא %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>טביעת האצבע הקודמת של מפתח ה־RSA היא %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>פתיחה (&amp;O)</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>פתיחת קובץ זה</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>הצגה באתר (&amp;W)</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>הצגת קובץ זה באתר</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>לנסות שוב</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>לא ניתן לקבל את הקבצים המסומנים בכוכב&lt;br/&gt;נא %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>עדיין אין לך קבצים מסומנים בכוכב.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>שגיאות סנכרון של קבצים</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>אין שגיאות סנכרון.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>תיאורי שגיאות הסנכרון</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>לחיצה כפולה לפתיחת הספרייה</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ספרייה</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>מחיקת שגיאת הסנכרון נכשלה</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>אימות דו־שלבי</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>נא להזין את קוד האימות הדו־שלבי</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>לזכור מכשיר זה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>נא להזין את קוד האימות הדו־שלבי</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>הסרת ההתקנה של %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>להסיר את פרטי החשבון של %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>מסיר את פרטי החשבון...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>קישור העלאה</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>קישור העלאה:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
</TS>
