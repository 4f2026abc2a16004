<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Το αρχείο «%1» δεν υπάρχει στο «%2»</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατή η λήψη του στοιχείου «%1»</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>Το %1 δεν βρήκε εφαρμογή για το άνοιγμα του αρχείου %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Πρόγραμμα-πελάτης %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>δεν ήταν δυνατό το άνοιγμα της βάσης δεδομένων λογαριασμών</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση των διακριτικών συγχρονισμού των τοπικών βιβλιοθηκών: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Η εξουσιοδότηση έληξε, συνδεθείτε ξανά</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών συγχρονισμού των βιβλιοθηκών από τον διακομιστή: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Ρυθμίσεις λογαριασμού</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Εισαγάγετε τη διεύθυνση του διακομιστή</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>Το %1 δεν είναι έγκυρη διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των πληροφοριών λογαριασμού</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των αλλαγών: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Οι πληροφορίες λογαριασμού ενημερώθηκαν</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <source>server</source>
        <translation>διακομιστής</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ρυθμίσεις</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>ταξινόμηση</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>ανανέωση</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Ταξινόμηση βιβλιοθηκών κατά</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Ώρα τροποποίησης</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Όνομα βιβλιοθήκης</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Ρυθμίσεις λογαριασμού</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Προσθήκη λογαριασμού</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>κάντε κλικ για να ανοίξει ο ιστότοπος</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>έκδοση pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Κανένας λογαριασμός</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Θέλετε σίγουρα να αφαιρέσετε τον λογαριασμό %1;&lt;br&gt;&lt;br&gt;Ο λογαριασμός θα αφαιρεθεί μόνο από αυτόν τον υπολογιστή, μαζί με όλες τις ρυθμίσεις συγχρονισμού. Ο λογαριασμός στον διακομιστή δεν θα επηρεαστεί.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Δεν ήταν δυνατή η διακοπή συγχρονισμού των βιβλιοθηκών αυτού του λογαριασμού: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Οι δραστηριότητες αρχείων υποστηρίζονται μόνο στο %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Δεν ήταν δυνατή η λήψη των δραστηριοτήτων. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου avatar</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>δεν ήταν δυνατό το άνοιγμα της βάσης δεδομένων πιστοποιητικών</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Έλεγχος δικαιωμάτων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>προετοιμασία...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>έλεγχος πληροφοριών διακομιστή...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Λήψη λίστας αρχείων...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Λήψη αρχείων...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Ακύρωση σε εξέλιξη</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Ακυρώθηκε</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>σύνδεση με τον διακομιστή...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>ευρετηρίαση αρχείων...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Δημιουργία φακέλου...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Συγχώνευση αλλαγών αρχείων...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>close</source>
        <translation>κλείσιμο</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>ή σύρετε εδώ έναν φάκελο για συγχρονισμό</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>τρέχουσα ταχύτητα λήψης</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>τρέχουσα ταχύτητα αποστολής</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Βιβλιοθήκες</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Με αστέρι</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Δραστηριότητες</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Επιλέξτε φάκελο για συγχρονισμό</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>όλοι οι διακομιστές συνδεδεμένοι</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>κανένας διακομιστής συνδεδεμένος</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>ορισμένοι διακομιστές δεν είναι συνδεδεμένοι</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Η διαδρομή του φακέλου %1 είναι πολύ μεγάλη για τα δεδομένα του %2. Επιλέξτε φάκελο με συντομότερη διαδρομή.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Σφάλμα κατά τη δημιουργία των ρυθμίσεων dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου προρρύθμισης «%1»</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>δεν ήταν δυνατή η εγγραφή του %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>δεν ήταν δυνατή η ανάγνωση του %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Δημιουργία βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>κρυπτογραφημένη</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Για λόγους ασφαλείας, ο κωδικός μιας κρυπτογραφημένης βιβλιοθήκης δεν αποθηκεύεται στον διακομιστή. Αν τον ξεχάσετε, δεν θα μπορεί να ανακτηθεί.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Επανάληψη κωδικού:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Επιλέξτε κατάλογο</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Επιλέξτε τον κατάλογο για συγχρονισμό</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Ο φάκελος %1 δεν υπάρχει</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Εισαγάγετε το όνομα</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Οι κωδικοί δεν ταιριάζουν</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Δημιουργία...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Δεν υποστηρίζεται η δημιουργία βιβλιοθήκης με έκδοση κρυπτογράφησης κάτω από 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Δεν ήταν δυνατή η δημιουργία κλειδιού κρυπτογράφησης για αυτήν τη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Δεν ήταν δυνατή η προσθήκη εργασίας λήψης:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της βιβλιοθήκης στον διακομιστή:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία του προγράμματος %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>Το %1 τερματίστηκε απροσδόκητα</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Βρίσκεται σε εξέλιξη άλλη λειτουργία αντιγραφής ή μετακίνησης. Περιμένετε μέχρι να ολοκληρωθεί.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Η διαδρομή «%1» συγκρούεται με διαδρομή του συστήματος</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Η διαδρομή «%1» συγκρούεται με υπάρχουσα βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Το όνομα της βιβλιοθήκης περιέχει μη έγκυρους χαρακτήρες όπως &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Συγχρονισμός φακέλου «%1»</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Συγχρονισμός βιβλιοθήκης «%1»</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Συγχρονισμός αυτού του φακέλου στο:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Συγχρονισμός αυτής της βιβλιοθήκης στο:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>επιλογή...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Κωδικός αυτής της βιβλιοθήκης:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>δημιουργία νέου φακέλου συγχρονισμού</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Συγχρονισμός με αυτόν τον υπάρχοντα φάκελο:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>συγχρονισμός με υπάρχοντα φάκελο</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ή</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Επιλέξτε φάκελο</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Επιλέξτε τον φάκελο για συγχρονισμό.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Ο οργανισμός σας δεν επιτρέπει βιβλιοθήκες εκτός του φακέλου %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Ο φάκελος δεν υπάρχει</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Σύγκρουση με το υπάρχον αρχείο «%1», επιλέξτε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Σύγκρουση με την υπάρχουσα βιβλιοθήκη «%1», επιλέξτε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Ο φάκελος «%1» υπάρχει ήδη. Θέλετε σίγουρα να συγχρονιστεί μαζί του (τα περιεχόμενα θα συγχωνευθούν);</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Κάντε κλικ στο Όχι για συγχρονισμό με νέο φάκελο</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Δεν βρέθηκε άλλο όνομα φακέλου</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Δεν ήταν δυνατή η προσθήκη εργασίας λήψης:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών λήψης της βιβλιοθήκης:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Λεπτομέρειες τροποποίησης</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Άνοιγμα &amp;γονικού φακέλου</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Εξερεύνηση αρχείων νέφους</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Αναζήτηση αρχείων</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Αποστολή αρχείων</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Αποστολή φακέλου</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Δημιουργία φακέλου</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Δεν έχετε δικαίωμα αποστολής αρχείων σε αυτή τη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών αρχείων&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Δεν έχετε δικαίωμα αποστολής σε αυτόν τον φάκελο</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Όνομα φακέλου</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Μη έγκυρο όνομα φακέλου!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Το όνομα «%1» χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Δεν ήταν δυνατό το κλείδωμα του αρχείου</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Η μετονομασία απέτυχε</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον φάκελο «%1»;</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το αρχείο «%1»;</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτά τα στοιχεία;</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Η διαγραφή απέτυχε</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Η κοινή χρήση απέτυχε</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών για τον σύνδεσμο αποστολής του αρχείου «%1»</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Δεν ήταν δυνατή η λήψη του συνδέσμου</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Δεν είναι δυνατή η επικόλληση αρχείων στον ίδιο φάκελο</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Δεν είναι δυνατή η επικόλληση του φακέλου σε υποφάκελό του</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Η αντιγραφή απέτυχε</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Η μετακίνηση απέτυχε</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της βιβλιοθήκης!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Η εξουσιοδότηση έληξε</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Σφάλμα δικαιωμάτων!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Η βιβλιοθήκη/ο φάκελος δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Το αρχείο δεν υπάρχει</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Το μέγεθος του αρχείου υπερβαίνει το όριο</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Το πλήθος των αρχείων υπερβαίνει το όριο</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Το αρχείο «%1» δεν έχει συγχρονιστεί ακόμη</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου «%1»: η διαδρομή του οδηγεί έξω από τον φάκελο της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Δεν ήταν δυνατή η λήψη του αρχείου: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Γίνεται λήψη του αρχείου «%1», δοκιμάστε ξανά αργότερα</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατή η αφαίρεση του αρχείου «%1»</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Εισαγάγετε το όνομα του αρχείου αποθήκευσης...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Εισαγάγετε τη διαδρομή του φακέλου όπου θέλετε να αποθηκεύσετε...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Θέλετε να αντικαταστήσετε το υπάρχον αρχείο «%1»;</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Επιλέξτε αρχείο για αποστολή</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Επιλέξτε φάκελο για αποστολή</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Το αρχείο %1 υπάρχει ήδη.&lt;br/&gt;Θέλετε να το αντικαταστήσετε;&lt;br/&gt;&lt;small&gt;(Επιλέξτε «Όχι» για αποστολή με άλλο όνομα).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Επιλέξτε αρχείο για την ενημέρωση του %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποστολή του αρχείου %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου «%1»</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Δεν είναι δυνατή η εκ νέου αποστολή του αρχείου «%1»: η τοπική του έκδοση αντικαθίσταται, δοκιμάστε ξανά αργότερα</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου κρυφής μνήμης</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του φακέλου κρυφής μνήμης</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 στοιχείο</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n στοιχείο</numerusform>
            <numerusform>%n στοιχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του αρχείου «%1» στον φάκελο δεδομένων του ίδιου του προγράμματος, επιλέξτε άλλον φάκελο</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Τελευταία τροποποίηση</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Εμφάνιση στον &amp;φάκελο</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>δεν ήταν δυνατό το άνοιγμα της βάσης δεδομένων της κρυφής μνήμης αρχείων</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Δεν έχετε δικαίωμα δημιουργίας συνδέσμου κοινής χρήσης</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Δεν ήταν δυνατή η λήψη του συνδέσμου κοινής χρήσης: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Δεν ήταν δυνατή η λήψη του εσωτερικού συνδέσμου: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Το αρχείο «%1» είναι κλειδωμένο από τον χρήστη %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών κλειδώματος για το αρχείο «%1»</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Δεν ήταν δυνατή η λήψη συνδέσμου αποστολής για το αρχείο «%1»: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Το τοπικό αντίγραφο άλλαξε κατά τη λήψη και διατηρήθηκε</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Δεν ήταν δυνατή η δημιουργία φακέλων</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Δεν ήταν δυνατή η δημιουργία προσωρινών αρχείων</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Μη έγκυροι χαρακτήρες στη διαδρομή αρχείου</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου στον δίσκο</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση της παλαιότερης έκδοσης του αρχείου</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση του αρχείου</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Προετοιμασία του %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Ο φάκελος %1 δεν υπάρχει</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Η προετοιμασία δεν ολοκληρώθηκε. Έξοδος οπωσδήποτε;</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Επιλογή φακέλου %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Επιλέξτε φάκελο. Μέσα του θα δημιουργηθεί υποφάκελος %1. Οι βιβλιοθήκες που λαμβάνετε θα αποθηκεύονται εκεί από προεπιλογή.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Επιλέξτε κατάλογο</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Λήψη προεπιλεγμένης βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Εκτέλεση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>Το %1 οργανώνει τα αρχεία σε βιβλιοθήκες.
Θέλετε να λάβετε την προεπιλεγμένη βιβλιοθήκη σας;</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Έλεγχος της προεπιλεγμένης βιβλιοθήκης σας...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της προεπιλεγμένης βιβλιοθήκης:

Απαιτείται διακομιστής έκδοσης 2.1 ή νεότερης.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Δεν ήταν δυνατή η λήψη της προεπιλεγμένης βιβλιοθήκης:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Δημιουργία της προεπιλεγμένης βιβλιοθήκης...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της προεπιλεγμένης βιβλιοθήκης:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Δεν ήταν δυνατή η λήψη της προεπιλεγμένης βιβλιοθήκης:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Λήψη της προεπιλεγμένης βιβλιοθήκης...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Δεν ήταν δυνατή η λήψη της προεπιλεγμένης βιβλιοθήκης:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Σφάλμα κατά τη λήψη της προεπιλεγμένης βιβλιοθήκης: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Η προεπιλεγμένη βιβλιοθήκη λήφθηκε.
Κάντε κλικ στο κουμπί «Άνοιγμα» για να την προβάλετε.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>δεν ήταν δυνατό το άνοιγμα της βάσης δεδομένων σφαλμάτων συγχρονισμού</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>φόρτωση περισσότερων</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>συγχρονισμένη</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>ευρετηρίαση αρχείων</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>προετοιμασία συγχρονισμού</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>λήψη</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>αποστολή</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>συγχώνευση</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>αναμονή για συγχρονισμό</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>ο διακομιστής δεν είναι συνδεδεμένος</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>ταυτοποίηση στον διακομιστή</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>ο αυτόματος συγχρονισμός είναι απενεργοποιημένος</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>άγνωστο</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Η αποστολή των αρχείων καταγραφής απέτυχε</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Αποστολή αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Τα αρχεία καταγραφής στάλθηκαν</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Η εξουσιοδότηση έληξε</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Η βιβλιοθήκη/ο φάκελος δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Σφάλμα δικαιωμάτων!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Η αποστολή των αρχείων καταγραφής απέτυχε: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Συμπίεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Προσθήκη λογαριασμού</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Για παράδειγμα: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>ή %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Όνομα υπολογιστή:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>π.χ. το φορητό του Γιάννη</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Διακομιστής:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Email / όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Ενιαία σύνδεση</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Επανασύνδεση</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Εισαγάγετε τη διεύθυνση του διακομιστή</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>Το %1 δεν είναι έγκυρη διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Εισαγάγετε το όνομα χρήστη</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Εισαγάγετε το όνομα του υπολογιστή</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Σφάλμα δικτύου:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Εσωτερικό σφάλμα διακομιστή</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Πολύ συχνές προσπάθειες σύνδεσης, περιμένετε ένα λεπτό</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Λάθος email ή κωδικός</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Η σύνδεση απέτυχε</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Η σύνδεση απέτυχε: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Διεύθυνση διακομιστή %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Η διεύθυνση του διακομιστή δεν μπορεί να είναι κενή</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>Το %1 δεν είναι έγκυρη διεύθυνση διακομιστή. Πρέπει να ξεκινά με &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών διακομιστή. Ελέγξτε τη διεύθυνση του διακομιστή.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Δεν ήταν δυνατή η λήψη του συνδέσμου SSO του προγράμματος.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Η σύνδεση SSO απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Δεν ήταν δυνατή η λήψη της κατάστασης SSO του προγράμματος.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Έχετε αποσυνδεθεί. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Προσθήκη λογαριασμού</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Δεν ήταν δυνατός ο συγχρονισμός του αρχείου %1
Το αρχείο είναι κλειδωμένο από άλλη εφαρμογή. Θα ενημερωθεί όταν κλείσετε την εφαρμογή.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Δεν ήταν δυνατός ο συγχρονισμός του φακέλου %1
Ένα αρχείο του φακέλου είναι κλειδωμένο από άλλη εφαρμογή. Ο φάκελος θα ενημερωθεί όταν κλείσετε την εφαρμογή.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Δεν ήταν δυνατός ο συγχρονισμός του αρχείου %1
Το αρχείο είναι κλειδωμένο από άλλον χρήστη. Οι αλλαγές του δεν αποστέλλονται.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Δεν ήταν δυνατός ο συγχρονισμός του %1
Η διαδρομή περιέχει μη έγκυρους χαρακτήρες. Δεν συγχρονίζεται σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Δεν ήταν δυνατή η ευρετηρίαση του αρχείου %1
Ελέγξτε τα δικαιώματα του αρχείου και τον χώρο στον δίσκο.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Δεν ήταν δυνατός ο συγχρονισμός του %1
Η διαδρομή τελειώνει με κενό ή τελεία και δεν μπορεί να δημιουργηθεί στα Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Η αλλαγή του αρχείου %1 απορρίφθηκε από τα δικαιώματα του φακέλου.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Ο συγχρονισμός απορρίφθηκε από τα δικαιώματα «μόνο στο νέφος» %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Οι αλλαγές στη βιβλιοθήκη μόνο για ανάγνωση %1 δεν θα αποσταλούν.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Ταυτόχρονες αλλαγές στο αρχείο. Το αρχείο %1 αποθηκεύτηκε ως αρχείο σύγκρουσης</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Ο φάκελος %1 μετακινήθηκε στον φάκελο nimbrel-recycle-bin, επειδή περιέχει αρχεία που δεν έχουν αποσταλεί.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Η διαδρομή %1 περιέχει σύμβολα που δεν υποστηρίζουν τα Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Η βιβλιοθήκη δεν μπορεί να συγχρονιστεί, επειδή έχει πάρα πολλά αρχεία.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Αναμονή επιβεβαίωσης για διαγραφή αρχείων</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Δεν είναι δυνατή η αποστολή αρχείων σε αυτήν τη βιβλιοθήκη λόγω του ορίου πλήθους αρχείων.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Δεν ήταν δυνατή η λήψη του αρχείου %1. Ελέγξτε τον χώρο στον δίσκο ή τα δικαιώματα του φακέλου</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Η διαδρομή διαφέρει μόνο σε πεζά/κεφαλαία από υπάρχον αρχείο ή φάκελο. Δεν θα ληφθεί</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Ο φάκελος της βιβλιοθήκης %1 αφαιρέθηκε ή μετακινήθηκε. Ο συγχρονισμός της βιβλιοθήκης διακόπηκε.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>Το «%1» συγχρονίστηκε</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Αρχεία στάλθηκαν στο «%1»</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Διαγράφηκαν το «%1» και άλλα %2 αρχεία.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Θέλετε να διαγράψετε αρχεία στη βιβλιοθήκη «%1»;</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Προειδοποίηση:&lt;/b&gt; Το πιστοποιητικό SSL αυτού του διακομιστή δεν είναι αξιόπιστο. Συνέχεια οπωσδήποτε;</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Ο διακομιστής δεν ολοκλήρωσε την απάντησή του εγκαίρως</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία της καταγραφής: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>δεν ήταν δυνατή η πρόσβαση στο %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>λάθος αναγνωριστικό προγράμματος</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>δεν ήταν δυνατή η ανάγνωση του %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>δεν ήταν δυνατή η αποθήκευση του αναγνωριστικού προγράμματος</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Εσωτερικός σύνδεσμος %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Εσωτερικός σύνδεσμος %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Σύνδεσμος πρόσβασης επιφάνειας εργασίας %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>εσωτερικό σφάλμα: δεν ήταν δυνατή η σύνδεση με την υπηρεσία</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>αποστολή λίστας αρχείων</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Απενεργοποίηση αυτόματου συγχρονισμού</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Ενεργοποίηση αυτόματου συγχρονισμού</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Εμφάνιση κύριου παραθύρου</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Άνοιγμα &amp;φακέλου %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>άνοιγμα φακέλου %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Άνοιγμα φακέλου &amp;καταγραφών</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>άνοιγμα φακέλου καταγραφών του %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Εμφάνιση σφαλμάτων συγχρονισμού αρχείων</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Εμφάνιση πληροφοριών για την εφαρμογή</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Βοήθεια στο διαδίκτυο</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>άνοιγμα της βοήθειας του %1 στο διαδίκτυο</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>ο αυτόματος συγχρονισμός είναι απενεργοποιημένος</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>ορισμένοι διακομιστές δεν είναι συνδεδεμένοι</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>υπάρχουν σφάλματα συγχρονισμού</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Κοινή χρήση με:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινή χρήση</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Δικαίωμα:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Ανάγνωση-εγγραφή</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Κοινή χρήση του %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Εισαγάγετε το όνομα της ομάδας</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Εισαγάγετε όνομα χρήστη ή διεύθυνση email</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Δεν ήταν δυνατή η λήψη των ομάδων και επαφών σας</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών κοινής χρήσης του φακέλου</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Εισαγάγετε το όνομα της ομάδας</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Εισαγάγετε το όνομα χρήστη</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Δεν υπάρχει ομάδα «%1»</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Ήδη σε κοινή χρήση με την ομάδα %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Ήδη σε κοινή χρήση με τον χρήστη %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Η προηγούμενη λειτουργία βρίσκεται ακόμη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Η κοινή χρήση απέτυχε: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Ενημερώθηκε</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Αφαιρέθηκε</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>κλειδωμένο από %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Τελευταία τροποποίηση</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Τροποποιήθηκε από</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Το πρόγραμμα %1 εκτελείται ήδη</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Σφάλμα δικτύου: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Το όριο αποθηκευτικού χώρου εξαντλήθηκε</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Σφάλμα διακομιστή</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Σφάλμα SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Προστέθηκε ή τροποποιήθηκε</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Διαγράφηκε</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Αφαιρέθηκε</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποιήθηκε</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Μετονομάστηκε</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Μετακινήθηκε</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Προστέθηκε κατάλογος</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Αφαιρέθηκε κατάλογος</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Μετονομάστηκε κατάλογος</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Μετακινήθηκε κατάλογος</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>και άλλα %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>αρχεία</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>κατάλογοι</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Η βιβλιοθήκη επανήλθε στην κατάσταση της</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Το αρχείο «%1» επανήλθε στην κατάσταση της %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Ανακτήθηκε διαγραμμένος κατάλογος</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Άλλαξε το όνομα ή η περιγραφή της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Αυτόματη συγχώνευση από το σύστημα %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Δημιουργήθηκε βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Μετονομάστηκε βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Διαγράφηκε βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Επαναφέρθηκε βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Αφαιρέθηκαν από τα απορρίμματα στοιχεία παλαιότερα των %1 ημερών</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Αφαιρέθηκαν όλα τα στοιχεία από τα απορρίμματα</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Δημοσιεύτηκε πρόχειρο</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Δημιουργήθηκε πρόχειρο</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Δημιουργήθηκε αρχείο</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Μετονομάστηκε αρχείο</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Διαγράφηκε πρόχειρο</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Διαγράφηκε αρχείο</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Επαναφέρθηκε αρχείο</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Μετακινήθηκε αρχείο</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Ενημερώθηκε αρχείο</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Δημιουργήθηκε φάκελος</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Μετονομάστηκε φάκελος</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Διαγράφηκε φάκελος</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Επαναφέρθηκε φάκελος</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Μετακινήθηκε φάκελος</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Έγγραφο PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Αρχείο εικόνας</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Έγγραφο κειμένου</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Αρχείο ήχου</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Αρχείο βίντεο</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Έγγραφο Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Έγγραφο PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Έγγραφο Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφο</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Φάκελος μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Το αρχείο είναι κλειδωμένο από άλλη εφαρμογή</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Ο φάκελος είναι κλειδωμένος από άλλη εφαρμογή</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Το αρχείο είναι κλειδωμένο από άλλον χρήστη</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Μη έγκυρη διαδρομή</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Σφάλμα κατά την ευρετηρίαση</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Η διαδρομή τελειώνει με κενό ή τελεία</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Η διαδρομή περιέχει μη έγκυρους χαρακτήρες όπως &apos;|&apos; ή &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Η αλλαγή του αρχείου απορρίφθηκε από τα δικαιώματα του φακέλου</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Ο συγχρονισμός απορρίφθηκε από τα δικαιώματα «μόνο στο νέφος»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Δημιουργήθηκε ή ενημερώθηκε αρχείο σε βιβλιοθήκη ή φάκελο χωρίς δικαίωμα εγγραφής</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Δεν επιτρέπεται η πρόσβαση στον διακομιστή</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Ο αποθηκευτικός χώρος είναι πλήρης</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Σφάλμα δικτύου</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Δεν είναι δυνατή η επίλυση της διεύθυνσης του διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Δεν είναι δυνατή η επίλυση της διεύθυνσης του διακομιστή</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Δεν ήταν δυνατή η ασφαλής σύνδεση. Ελέγξτε το πιστοποιητικό SSL του διακομιστή</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Η μεταφορά δεδομένων διακόπηκε. Ελέγξτε το δίκτυο ή το τείχος προστασίας</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Η μεταφορά δεδομένων έληξε. Ελέγξτε το δίκτυο ή το τείχος προστασίας</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Μη διαχειρίσιμη ανακατεύθυνση HTTP από τον διακομιστή. Ελέγξτε τις ρυθμίσεις του διακομιστή</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Σφάλμα διακομιστή</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Τα εσωτερικά δεδομένα του προγράμματος είναι κατεστραμμένα. Δοκιμάστε να συγχρονίσετε ξανά τη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Δεν ήταν δυνατή η εγγραφή δεδομένων στο πρόγραμμα. Ελέγξτε τον χώρο στον δίσκο ή τα δικαιώματα του φακέλου</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Η βιβλιοθήκη διαγράφηκε στον διακομιστή</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Η βιβλιοθήκη στον διακομιστή είναι κατεστραμμένη</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Ανεπαρκής μνήμη</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Ταυτόχρονες αλλαγές στο αρχείο. Το αρχείο αποθηκεύτηκε ως αρχείο σύγκρουσης</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Ένας φάκελος που ίσως περιέχει αρχεία που δεν έχουν αποσταλεί μετακινήθηκε στον φάκελο nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Η διαδρομή του αρχείου περιέχει σύμβολα που δεν υποστηρίζουν τα Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Η βιβλιοθήκη δεν μπορεί να συγχρονιστεί, επειδή έχει πάρα πολλά αρχεία.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Αναμονή επιβεβαίωσης για διαγραφή αρχείων</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Δεν είναι δυνατή η αποστολή αρχείων σε αυτήν τη βιβλιοθήκη λόγω του ορίου πλήθους αρχείων.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Δεν ήταν δυνατή η λήψη του αρχείου. Ελέγξτε τον χώρο στον δίσκο ή τα δικαιώματα του φακέλου</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Δεν ήταν δυνατή η αποστολή τμημάτων του αρχείου. Ελέγξτε το δίκτυο ή το τείχος προστασίας</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Η διαδρομή διαφέρει μόνο σε πεζά/κεφαλαία από υπάρχον αρχείο ή φάκελο. Δεν θα ληφθεί</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Ο συγχρονισμός σταμάτησε λόγω αποσύνδεσης. Συγχρονίστε ξανά τη βιβλιοθήκη αν χρειάζεται</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Το κλειδί κρυπτογράφησης είναι κατεστραμμένο. Δημιουργήστε νέα βιβλιοθήκη και στείλτε ξανά τα αρχεία</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Δεν ήταν δυνατή η παρακολούθηση αλλαγών του τοπικού φακέλου. Ελέγξτε τα όρια inotify του Linux ή τους κανόνες εξαίρεσης</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Το αρχείο είναι κλειδωμένο από άλλη εφαρμογή. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Σφάλμα κατά την ευρετηρίαση. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Η διαδρομή τελειώνει με κενό ή τελεία. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Η διαδρομή περιέχει μη έγκυρους χαρακτήρες όπως &apos;|&apos; ή &apos;:&apos;. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Δημιουργήθηκε ή ενημερώθηκε αρχείο σε βιβλιοθήκη ή φάκελο χωρίς δικαίωμα εγγραφής. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ένας φάκελος που ίσως περιέχει αρχεία που δεν έχουν αποσταλεί μετακινήθηκε στον φάκελο nimbrel-recycle-bin. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Η διαδρομή του αρχείου περιέχει σύμβολα που δεν υποστηρίζουν τα Windows. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Δεν ήταν δυνατή η λήψη του αρχείου. Ελέγξτε τον χώρο στον δίσκο ή τα δικαιώματα του φακέλου. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Η διαδρομή διαφέρει μόνο σε πεζά/κεφαλαία από υπάρχον αρχείο ή φάκελο. Δεν θα ληφθεί. Για λεπτομέρειες, κάντε δεξί κλικ και επιλέξτε «Εμφάνιση σφαλμάτων συγχρονισμού»</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Μόλις τώρα</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Πριν από 1 ημέρα</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Πριν από 1 λεπτό</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Πριν από 1 ώρα</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Το αρχείο που στάλθηκε υπερβαίνει το όριο μεγέθους</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Εσωτερικό σφάλμα διακομιστή</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>η εργασία ακυρώθηκε</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Η σύνδεση έκλεισε</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Η λειτουργία ακυρώθηκε</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Μη έγκυροι χαρακτήρες στη διαδρομή αρχείου</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>σε αναμονή</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>μη έγκυρη διαδρομή ή αναγνωριστικό βιβλιοθήκης.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>δεν έχετε δικαίωμα δημιουργίας συνδέσμου αποστολής</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>δεν έχετε δικαίωμα δημιουργίας εσωτερικού συνδέσμου</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>το αρχείο, ο φάκελος ή η βιβλιοθήκη δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>εσωτερικό σφάλμα διακομιστή</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>η αντιγραφή απέτυχε</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Η εξουσιοδότηση έληξε</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Σφάλμα δικαιωμάτων!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Το αρχείο δεν υπάρχει</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Το μέγεθος του αρχείου υπερβαίνει το όριο</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Το πλήθος των αρχείων υπερβαίνει το όριο</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Η αποστολή του αρχείου «%1»
απέτυχε.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Το αρχείο είναι κλειδωμένο από τον χρήστη %1, δοκιμάστε ξανά αργότερα</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Η αποστολή απέτυχε: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Επιτυχής αποστολή</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Το αρχείο «%1»
στάλθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Μετονομασία του %1 σε</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Πριν από %n ημέρα</numerusform>
            <numerusform>Πριν από %n ημέρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Πριν από %n λεπτό</numerusform>
            <numerusform>Πριν από %n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Πριν από %n ώρα</numerusform>
            <numerusform>Πριν από %n ώρες</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Το αρχείο «%1»
θα μεταφορτωθεί μόλις συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Το τοπικό αντίγραφο διατηρήθηκε</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Ένα προηγούμενο τοπικό αντίγραφο του «%1» διατηρήθηκε ως «%2» στον τοπικό φάκελο προσωρινής μνήμης</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Ο λογαριασμός αφαιρέθηκε</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Το αρχείο &quot;%1&quot;
δεν μεταφορτώθηκε: ο λογαριασμός του αφαιρέθηκε. Το αλλαγμένο αρχείο παραμένει στον τοπικό φάκελο προσωρινής μνήμης.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Λήψη %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Αποστολή %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Δεν ήταν δυνατή η αποστολή του αρχείου «%1». Θέλετε να γίνει νέα προσπάθεια;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Επανάληψη αποστολής</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Διαγραφή τοπικής έκδοσης</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Αποθήκευση τοπικής έκδοσης ως...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>Δη&amp;μιουργία συνδέσμου λήψης %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>Δη&amp;μιουργία συνδέσμου αποστολής %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Δημιουργία &amp;εσωτερικού συνδέσμου %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Κοινή χρήση με χρήστη</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Κοινή χρήση με ομάδα</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Α&amp;ποκοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Κλείδωμα</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Με&amp;τονομασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Ακύρωση λή&amp;ψης</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Συγχρονισμός αυτού του φακέλου</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Άνοιγμα τοπικού φακέλου κρυφής μνήμης</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Αυτή η λειτουργία είναι διαθέσιμη μόνο στην έκδοση pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Αποθήκευση &amp;σε...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Δεν είναι δυνατή η κατάργηση αρχείων μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Δεν είναι δυνατή η αποκοπή αρχείων μόνο για ανάγνωση</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Το αρχείο δεν υπάρχει</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Κάτοχος:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Τελευταία τροποποίηση:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Τοπική διαδρομή:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Διάστημα συγχρονισμού:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Βιβλιοθήκη «%1»</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Αυτή η βιβλιοθήκη δεν έχει ληφθεί ακόμη</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Σφάλμα: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>κάθε δευτερόλεπτο</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>κάθε %n δευτερόλεπτο</numerusform>
            <numerusform>κάθε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου «%1» από τη μη υπάρχουσα βιβλιοθήκη «%2»</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Πρόσφατα ενημερωμένες</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Οι βιβλιοθήκες μου</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Κοινόχρηστες με εμένα</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Κοινόχρηστες με όλους</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Κοινόχρηστες με ομάδες</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Συγχρονισμένες βιβλιοθήκες</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>προετοιμασία συγχρονισμού</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Εμφάνιση &amp;λεπτομερειών</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Εμφάνιση λεπτομερειών αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Συγχρονισμός αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Συγχρονισμός αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Συγχρονισμός &amp;τώρα</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Άμεσος συγχρονισμός αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Ακύρωση λήψης</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Ακύρωση λήψης αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Άνοιγμα τοπικού &amp;φακέλου</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>άνοιγμα τοπικού φακέλου</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>&amp;Διακοπή συγχρονισμού</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>διακοπή συγχρονισμού αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Ενεργοποίηση αυτόματου συγχρονισμού</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Προβολή στο &amp;νέφος</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>προβολή αυτής της βιβλιοθήκης στο talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Κοινή χρήση με χρήστη</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Κοινή χρήση αυτής της βιβλιοθήκης με χρήστη</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Κοινή χρήση με ομάδα</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Κοινή χρήση αυτής της βιβλιοθήκης με ομάδα</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Άνοιγμα στην &amp;εξερεύνηση αρχείων νέφους</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>άνοιγμα αυτής της βιβλιοθήκης στην ενσωματωμένη εξερεύνηση αρχείων νέφους</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Αποχώρηση από την κοινή &amp;χρήση</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>αποχώρηση από την κοινή χρήση</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Ε&amp;πανασυγχρονισμός</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>διακοπή και επανασυγχρονισμός αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Ορισμός δ&amp;ιαστήματος συγχρονισμού</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>ορισμός διαστήματος συγχρονισμού αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Εμφάνιση σφαλμάτων συγχρονισμού</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Απόρριψη σφαλμάτων συγχρονισμού</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Παράβλεψη σφαλμάτων συγχρονισμού αυτής της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Απενεργοποίηση αυτόματου συγχρονισμού</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από την κοινή χρήση «%1»;</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Η αποχώρηση από την κοινή χρήση απέτυχε</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Θέλετε σίγουρα να διακόψετε τον συγχρονισμό της βιβλιοθήκης «%1»;</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατή η διακοπή συγχρονισμού της βιβλιοθήκης «%1»</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Δεν ήταν δυνατή η ακύρωση αυτής της εργασίας:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Η λήψη ακυρώθηκε</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Θέλετε σίγουρα να επανασυγχρονίσετε τη βιβλιοθήκη «%1»;</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Διάστημα συγχρονισμού (σε δευτερόλεπτα):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Ορισμός διαστήματος συγχρονισμού για τη βιβλιοθήκη «%1»</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Δεν έχετε δικαίωμα αποστολής σε αυτόν τον φάκελο</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του αρχείου «%1» με τον εαυτό του</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Θέλετε σίγουρα να αντικαταστήσετε το αρχείο «%1»;</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Δεν ήταν δυνατή η αποστολή του αρχείου: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατή η διαγραφή του αρχείου «%1»</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Πρόσφατα ενημερωμένες</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών βιβλιοθηκών&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Αναζήτηση βιβλιοθηκών</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Εμφάνιση στον &amp;φάκελο</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Εμφάνιση στον φάκελο</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Αναζήτηση αρχείων</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Η αναζήτηση απέτυχε&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Κατάσταση σύνδεσης διακομιστών</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>συνδεδεμένος</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>αποσυνδεδεμένος</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Εισαγάγετε τον κωδικό της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Εισαγάγετε τον κωδικό της βιβλιοθήκης %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Λάθος κωδικός</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Απόκρυψη κύριου παραθύρου κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Ειδοποίηση όταν συγχρονίζονται οι βιβλιοθήκες</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Συγχρονισμός προσωρινών αρχείων MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Αυτόματη εκκίνηση του %1 μετά τη σύνδεση</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Απόκρυψη του εικονιδίου %1 από το Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Ενεργοποίηση της επέκτασης FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Απόκρυψη μηνύματος για διαδρομές ασύμβατες με τα Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Να μη συγχρονίζονται οι συμβολικοί σύνδεσμοι</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Όριο ταχύτητας λήψης (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Όριο ταχύτητας αποστολής (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Βασικά</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Να μη διακόπτεται αυτόματα ο συγχρονισμός βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Να μη διακόπτεται αυτόματα ο συγχρονισμός μιας βιβλιοθήκης όταν ο τοπικός κατάλογός της αφαιρεθεί ή δεν είναι προσβάσιμος για άλλους λόγους.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Να μη διακόπτεται ο συγχρονισμός αν η βιβλιοθήκη λείπει από τον διακομιστή</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Να μη διακόπτεται αυτόματα ο συγχρονισμός μιας βιβλιοθήκης όταν δεν βρίσκεται στον διακομιστή</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Να μην επαληθεύεται το πιστοποιητικό διακομιστή στον συγχρονισμό HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Επιβεβαίωση πριν από τη διαγραφή περισσότερων αρχείων από</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Γλώσσα (απαιτεί επανεκκίνηση)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Τύπος διακομιστή μεσολάβησης:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Κεντρικός υπολογιστής:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Ο διακομιστής μεσολάβησης απαιτεί κωδικό</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Σύστημα --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένας</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Διακομιστής μεσολάβησης HTTP</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>Διακομιστής μεσολάβησης SOCKS5</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Διακομιστής μεσολάβησης συστήματος</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Η διεύθυνση του διακομιστή μεσολάβησης δεν μπορεί να είναι κενή</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Η θύρα του διακομιστή μεσολάβησης είναι λανθασμένη</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Το όνομα χρήστη του διακομιστή μεσολάβησης δεν μπορεί να είναι κενό</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Ο κωδικός του διακομιστή μεσολάβησης δεν μπορεί να είναι κενός</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Αλλάξατε γλώσσα. Επανεκκίνηση για εφαρμογή;</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Ανάγνωση-εγγραφή</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Κατάργηση κοινής χρήσης</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Ανάγνωση-εγγραφή</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Κάντε κλικ για επεξεργασία</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Δημιουργήθηκε από %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Δικαίωμα</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Η προηγούμενη λειτουργία βρίσκεται ακόμη σε εξέλιξη</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Σύνδεσμος κοινής χρήσης</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Ημέρες ισχύος</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Σύνδεσμος κοινής χρήσης:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Άμεση λήψη</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Δημιουργία συνδέσμου</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία συνδέσμου κοινής χρήσης: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Ενιαία σύνδεση</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Μη αξιόπιστη σύνδεση</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Να θυμάσαι την επιλογή μου</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>Το %1 χρησιμοποιεί μη έγκυρο πιστοποιητικό ασφαλείας. Η σύνδεση ίσως δεν είναι ασφαλής. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Το τρέχον αποτύπωμα του κλειδιού RSA είναι %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Το προηγούμενο αποτύπωμα του κλειδιού RSA είναι %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Άνοιγμα αυτού του αρχείου</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Προβολή στον &amp;ιστό</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>προβολή αυτού του αρχείου στον ιστότοπο</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Δεν ήταν δυνατή η λήψη των αρχείων με αστέρι&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Δεν έχετε ακόμη αρχεία με αστέρι.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Σφάλματα συγχρονισμού αρχείων</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Δεν υπάρχουν σφάλματα συγχρονισμού.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Περιγραφές σφαλμάτων συγχρονισμού</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Διπλό κλικ για άνοιγμα της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>διαγραφή</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του σφάλματος συγχρονισμού</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Έλεγχος ταυτότητας δύο παραγόντων</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Εισαγάγετε τον κωδικό ελέγχου δύο παραγόντων</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Να θυμάσαι αυτήν τη συσκευή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Εισαγάγετε τον κωδικό ελέγχου δύο παραγόντων</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Απεγκατάσταση του %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Θέλετε να αφαιρέσετε τις πληροφορίες λογαριασμού του %1;</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Αφαίρεση πληροφοριών λογαριασμού...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Σύνδεσμος αποστολής</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Σύνδεσμος αποστολής:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
