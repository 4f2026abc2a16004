<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Le fichier « %1 » n&apos;existe pas dans « %2 »</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Impossible de télécharger l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 n&apos;a trouvé aucune application pour ouvrir le fichier %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>impossible d&apos;ouvrir la base de données des comptes</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Impossible de supprimer les jetons de synchronisation des bibliothèques locales : %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Autorisation expirée, veuillez vous reconnecter</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Impossible d&apos;obtenir du serveur les informations de synchronisation des bibliothèques : %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Veuillez saisir l&apos;adresse du serveur</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 n&apos;est pas une adresse de serveur valide</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Impossible d&apos;enregistrer les informations du compte</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Impossible d&apos;enregistrer les modifications : %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Informations du compte mises à jour</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>server</source>
        <translation>serveur</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>trier</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Trier les bibliothèques par</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Nom de la bibliothèque</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>cliquer pour ouvrir le site web</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>version pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Aucun compte</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Voulez-vous vraiment supprimer le compte %1 ?&lt;br&gt;&lt;br&gt;Le compte sera supprimé localement, ainsi que toute la configuration de synchronisation. Le compte sur le serveur ne sera pas modifié.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Impossible de désynchroniser les bibliothèques de ce compte : %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Les activités des fichiers ne sont disponibles que dans %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>réessayer</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Impossible d&apos;obtenir les activités. Veuillez %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Impossible de créer le dossier des avatars</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>impossible d&apos;ouvrir la base de données des certificats</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Vérification des permissions</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>initialisation...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>vérification des informations du serveur...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Téléchargement de la liste des fichiers...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Téléchargement des fichiers...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>connexion au serveur...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indexation des fichiers...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Création du dossier...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Fusion des modifications...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>réduire</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>ou déposez un dossier à synchroniser</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>vitesse de téléchargement actuelle</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>vitesse d&apos;envoi actuelle</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Veuillez choisir un dossier à synchroniser</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>tous les serveurs sont connectés</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>aucun serveur connecté</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>certains serveurs ne sont pas connectés</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Le chemin du dossier %1 est trop long pour contenir les données de %2. Veuillez choisir un dossier au chemin plus court.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Erreur lors de la création de la configuration dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier préconfiguré « %1 »</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Créer une bibliothèque</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>chiffrée</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Pour des raisons de sécurité, le mot de passe d&apos;une bibliothèque chiffrée n&apos;est pas stocké sur le serveur. Si vous l&apos;oubliez, il ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Veuillez choisir le dossier à synchroniser</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Veuillez saisir le nom</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Création...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>La création d&apos;une bibliothèque avec une version de chiffrement inférieure à 2 n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Impossible de générer la clé de chiffrement de cette bibliothèque</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Impossible d&apos;ajouter la tâche de téléchargement :
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Impossible de créer la bibliothèque sur le serveur :
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Le client %1 n&apos;a pas pu s&apos;initialiser</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 s&apos;est arrêté de façon inattendue</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Une autre opération de copie ou de déplacement est en cours. Veuillez patienter jusqu&apos;à ce qu&apos;elle se termine.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Le chemin « %1 » est en conflit avec un chemin système</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Le chemin « %1 » est en conflit avec une bibliothèque existante</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Le nom de la bibliothèque contient des caractères non valides comme &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Synchroniser le dossier « %1 »</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Synchroniser la bibliothèque « %1 »</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Synchroniser ce dossier dans :</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Synchroniser cette bibliothèque dans :</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>choisir...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Mot de passe de cette bibliothèque :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>créer un nouveau dossier de synchronisation</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synchroniser avec ce dossier existant :</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synchroniser avec un dossier existant</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Veuillez choisir le dossier à synchroniser.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Votre organisation interdit de placer une bibliothèque hors du dossier %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflit avec le fichier existant « %1 », veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflit avec la bibliothèque existante « %1 », veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Le dossier « %1 » existe déjà. Voulez-vous vraiment le synchroniser (les contenus seront fusionnés) ?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Cliquez sur Non pour synchroniser plutôt avec un nouveau dossier</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Impossible de trouver un autre nom de dossier</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Impossible d&apos;ajouter la tâche de téléchargement :
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Impossible d&apos;obtenir les informations de téléchargement de la bibliothèque :
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Détails de la modification</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Ouvrir le dossier &amp;parent</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Navigateur de fichiers cloud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Envoyer un dossier</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Vous n&apos;avez pas la permission d&apos;envoyer des fichiers dans cette bibliothèque</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>réessayer</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Impossible d&apos;obtenir les informations des fichiers&lt;br/&gt;Veuillez %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Vous n&apos;avez pas la permission d&apos;envoyer des fichiers dans ce dossier</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Nom de dossier non valide !</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Le nom « %1 » est déjà utilisé.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Impossible de verrouiller le fichier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Impossible de renommer</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le dossier « %1 » ?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le fichier « %1 » ?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Voulez-vous vraiment supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Échec du partage</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Impossible d&apos;obtenir les informations du lien d&apos;envoi pour le fichier « %1 »</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Impossible d&apos;obtenir le lien</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Impossible de coller des fichiers dans le même dossier</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Impossible de coller le dossier dans l&apos;un de ses sous-dossiers</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Impossible de créer la bibliothèque !</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisation expirée</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Erreur de permission !</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliothèque/dossier introuvable.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>La taille du fichier dépasse la limite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Le nombre de fichiers dépasse la limite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Le fichier « %1 » n&apos;a pas encore été synchronisé</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : son chemin sort du dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Impossible de télécharger le fichier : %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Le fichier « %1 » est en cours de téléchargement, veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Impossible de supprimer le fichier « %1 »</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Saisissez le nom du fichier dans lequel enregistrer...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Saisissez le chemin du dossier dans lequel enregistrer...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Voulez-vous remplacer le fichier existant « %1 » ?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Sélectionnez un fichier à envoyer</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Sélectionnez un dossier à envoyer</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Le fichier %1 existe déjà.&lt;br/&gt;Voulez-vous le remplacer ?&lt;br/&gt;&lt;small&gt;(Choisissez « Non » pour l&apos;envoyer sous un autre nom.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Sélectionnez un fichier pour mettre à jour %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Impossible d&apos;envoyer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 »</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Impossible d&apos;envoyer à nouveau le fichier « %1 » : sa version locale est en cours de remplacement, veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Impossible de créer le dossier du cache</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Impossible d&apos;ouvrir le dossier du cache</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » dans le dossier de données du client lui-même, veuillez choisir un autre dossier</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>impossible d&apos;ouvrir la base de données du cache de fichiers</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Aucune permission pour créer un lien de partage</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Impossible d&apos;obtenir le lien de partage : %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Impossible d&apos;obtenir le lien interne : %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Le fichier « %1 » est verrouillé par %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Impossible d&apos;obtenir les informations de verrouillage du fichier « %1 »</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Impossible d&apos;obtenir le lien d&apos;envoi pour le fichier « %1 » : </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>La copie locale a été modifiée pendant le téléchargement et a été conservée</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Impossible de créer les dossiers</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Impossible de créer les fichiers temporaires</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caractères non valides dans le chemin du fichier</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Impossible d&apos;écrire le fichier sur le disque</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Impossible de supprimer l&apos;ancienne version du fichier téléchargé</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Impossible de déplacer le fichier</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Initialisation de %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>L&apos;initialisation n&apos;est pas terminée. Vraiment quitter ?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Choisir le dossier %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Veuillez choisir un dossier. Un sous-dossier %1 y sera créé. Les bibliothèques téléchargées y seront enregistrées par défaut.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Télécharger la bibliothèque par défaut</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Exécuter en arrière-plan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 organise les fichiers en bibliothèques.
Voulez-vous télécharger votre bibliothèque par défaut ?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Vérification de votre bibliothèque par défaut...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Impossible de créer la bibliothèque par défaut :

Il faut un serveur en version 2.1 ou plus.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Impossible d&apos;obtenir la bibliothèque par défaut :
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Création de la bibliothèque par défaut...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Impossible de créer la bibliothèque par défaut :
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Impossible de télécharger la bibliothèque par défaut :
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Téléchargement de la bibliothèque par défaut...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Impossible de télécharger la bibliothèque par défaut :
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Erreur lors du téléchargement de la bibliothèque par défaut : %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>La bibliothèque par défaut a été téléchargée.
Cliquez sur le bouton « Ouvrir » pour l&apos;afficher.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>impossible d&apos;ouvrir la base de données des erreurs de synchronisation</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>afficher plus</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>synchronisé</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indexation des fichiers</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>initialisation de la synchronisation</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>téléchargement</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>envoi</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>fusion</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>en attente de synchronisation</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>serveur non connecté</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>authentification auprès du serveur</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>la synchronisation automatique est désactivée</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Échec de l&apos;envoi des fichiers journaux</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Envoyer les fichiers journaux</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Fichiers journaux envoyés</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisation expirée</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliothèque/dossier introuvable.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Erreur de permission !</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Échec de l&apos;envoi des fichiers journaux : %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Par exemple : %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>ou %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nom de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>p. ex. le portable de Jim</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Authentification unique</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Veuillez saisir l&apos;adresse du serveur</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 n&apos;est pas une adresse de serveur valide</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Veuillez saisir le nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Erreur réseau :
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Erreur interne du serveur</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Trop de tentatives de connexion, veuillez patienter une minute</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>E-mail ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Échec de la connexion : %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Adresse du serveur %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>L&apos;adresse du serveur ne doit pas être vide</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 n&apos;est pas une adresse de serveur valide. Elle doit commencer par &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Impossible d&apos;obtenir les informations du serveur. Veuillez vérifier l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Impossible d&apos;obtenir le lien SSO du client.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Échec de la connexion SSO.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Impossible d&apos;obtenir l&apos;état SSO du client.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Vous êtes déconnecté. Veuillez </translation>
    </message>
    <message>
        <source>login</source>
        <translation>vous connecter</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Ajouter un compte</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Impossible de synchroniser le fichier %1
Le fichier est verrouillé par une autre application. Il sera mis à jour à la fermeture de cette application.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Impossible de synchroniser le dossier %1
Un fichier de ce dossier est verrouillé par une autre application. Le dossier sera mis à jour à la fermeture de cette application.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Impossible de synchroniser le fichier %1
Le fichier est verrouillé par un autre utilisateur. La modification de ce fichier n&apos;est pas envoyée.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Impossible de synchroniser %1
Le chemin contient des caractères non valides. Il n&apos;est pas synchronisé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Impossible d&apos;indexer le fichier %1
Veuillez vérifier les permissions du fichier et l&apos;espace disque.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Impossible de synchroniser %1
Le chemin se termine par une espace ou un point et ne peut pas être créé sous Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>La modification du fichier %1 est refusée par les permissions du dossier.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synchronisation refusée par les permissions « cloud uniquement » %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Les modifications dans la bibliothèque en lecture seule %1 ne seront pas envoyées.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Modifications simultanées du fichier. Le fichier %1 est enregistré comme fichier de conflit</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Le dossier %1 a été déplacé dans le dossier nimbrel-recycle-bin, car il contient des fichiers pas encore envoyés.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Le chemin %1 contient des symboles non pris en charge par Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La bibliothèque ne peut pas être synchronisée : elle contient trop de fichiers.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>En attente de confirmation pour supprimer des fichiers</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Impossible d&apos;envoyer des fichiers dans cette bibliothèque en raison de la limite du nombre de fichiers.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Impossible de télécharger le fichier %1. Veuillez vérifier l&apos;espace disque ou les permissions du dossier</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Le chemin ne diffère d&apos;un fichier ou dossier existant que par la casse. Il ne sera pas téléchargé</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Le dossier de la bibliothèque %1 a été supprimé ou déplacé. La bibliothèque est désynchronisée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>« %1 » est synchronisé</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Fichiers envoyés dans « %1 »</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>« %1 » et %2 autres fichiers supprimés.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Voulez-vous supprimer des fichiers de la bibliothèque « %1 » ?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Attention :&lt;/b&gt; le certificat SSL de ce serveur n&apos;est pas approuvé. Continuer quand même ?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Le serveur n&apos;a pas terminé sa réponse à temps</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Impossible d&apos;initialiser le journal : %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>impossible d&apos;accéder à %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>identifiant client incorrect</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>impossible d&apos;enregistrer l&apos;identifiant client</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Lien interne %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Lien interne %1 :</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Lien d&apos;accès bureau %1 :</translation>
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
        <translation>erreur interne : impossible de se connecter au service d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>envoi de la liste des fichiers</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Désactiver la synchronisation automatique</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activer la synchronisation automatique</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Ouvrir le &amp;dossier %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Ouvrir le dossier des &amp;journaux</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>ouvrir le dossier des journaux de %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Afficher les erreurs de synchronisation des fichiers</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la boîte « À propos » de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>ouvrir l&apos;aide en ligne de %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>la synchronisation automatique est désactivée</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>certains serveurs ne sont pas connectés</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>il y a des erreurs de synchronisation</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Partager avec :</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Permission :</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lecture-écriture</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Partager %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Saisir le nom du groupe</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Saisir le nom d&apos;utilisateur ou l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Impossible d&apos;obtenir vos groupes et contacts</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Impossible d&apos;obtenir les informations de partage du dossier</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Veuillez saisir le nom du groupe</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Aucun groupe nommé « %1 »</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Déjà partagé avec le groupe %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Déjà partagé avec l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>L&apos;opération précédente est toujours en cours</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Échec du partage : %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Supprimé</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>verrouillé par %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifié par</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Le client %1 est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Le quota de stockage est épuisé</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Erreur SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Ajouté ou modifié</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacé</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Dossier ajouté</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Dossier retiré</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Dossier renommé</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Dossier déplacé</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Bibliothèque restaurée à l&apos;état du</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Fichier « %1 » restauré à l&apos;état du %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Dossier supprimé récupéré</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Nom ou description de la bibliothèque modifiés</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Fusion automatique par le système %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Bibliothèque créée</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Bibliothèque renommée</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Bibliothèque supprimée</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Bibliothèque restaurée</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Éléments de plus de %1 jours retirés de la corbeille</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Tous les éléments retirés de la corbeille</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Brouillon publié</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Brouillon créé</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Fichier créé</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Fichier renommé</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Brouillon supprimé</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Fichier restauré</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Fichier déplacé</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Fichier mis à jour</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Dossier créé</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Dossier renommé</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Dossier supprimé</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Dossier restauré</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Dossier déplacé</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Document texte</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Fichier vidéo</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Présentation PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Classeur Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Dossier en lecture seule</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Le fichier est verrouillé par une autre application</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Le dossier est verrouillé par une autre application</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Le fichier est verrouillé par un autre utilisateur</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Le chemin n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Erreur lors de l&apos;indexation</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Le chemin se termine par une espace ou un point</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Le chemin contient des caractères non valides comme &apos;|&apos; ou &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Modification du fichier refusée par les permissions du dossier</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synchronisation refusée par les permissions « cloud uniquement »</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Fichier créé ou modifié dans une bibliothèque ou un dossier en lecture seule</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Permission refusée sur le serveur</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Pas de permission d&apos;écriture sur la bibliothèque</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Quota de stockage atteint</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Impossible de résoudre l&apos;adresse du proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Impossible de résoudre l&apos;adresse du serveur</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Impossible d&apos;établir une connexion sécurisée. Veuillez vérifier le certificat SSL du serveur</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Le transfert de données a été interrompu. Veuillez vérifier le réseau ou le pare-feu</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Le transfert de données a expiré. Veuillez vérifier le réseau ou le pare-feu</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Redirection HTTP du serveur non prise en charge. Veuillez vérifier la configuration du serveur</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Données internes du client corrompues. Veuillez resynchroniser la bibliothèque</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Impossible d&apos;écrire les données sur le client. Veuillez vérifier l&apos;espace disque ou les permissions du dossier</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Bibliothèque supprimée sur le serveur</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Bibliothèque endommagée sur le serveur</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Modifications simultanées du fichier. Le fichier est enregistré comme fichier de conflit</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Un dossier pouvant contenir des fichiers pas encore envoyés a été déplacé dans le dossier nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Le chemin du fichier contient des caractères non pris en charge par Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La bibliothèque ne peut pas être synchronisée : elle contient trop de fichiers.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>En attente de confirmation pour supprimer des fichiers</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Impossible d&apos;envoyer des fichiers dans cette bibliothèque en raison de la limite du nombre de fichiers.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Impossible de télécharger le fichier. Veuillez vérifier l&apos;espace disque ou les permissions du dossier</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Impossible d&apos;envoyer les blocs du fichier. Veuillez vérifier le réseau ou le pare-feu</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Le chemin ne diffère d&apos;un fichier ou dossier existant que par la casse. Il ne sera pas téléchargé</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>La synchronisation a été arrêtée par la déconnexion. Veuillez resynchroniser la bibliothèque si nécessaire</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>La clé de chiffrement est corrompue. Veuillez créer une nouvelle bibliothèque et y envoyer à nouveau les fichiers</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Impossible de surveiller les modifications du dossier local. Veuillez vérifier les limites inotify de Linux ou les règles d&apos;exclusion</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Le fichier est verrouillé par une autre application. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Erreur lors de l&apos;indexation. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Le chemin se termine par une espace ou un point. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Le chemin contient des caractères non valides comme &apos;|&apos; ou &apos;:&apos;. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Fichier créé ou modifié dans une bibliothèque ou un dossier en lecture seule. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Un dossier pouvant contenir des fichiers pas encore envoyés a été déplacé dans le dossier nimbrel-recycle-bin. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Le chemin du fichier contient des caractères non pris en charge par Windows. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Impossible de télécharger le fichier. Veuillez vérifier l&apos;espace disque ou les permissions du dossier. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Le chemin ne diffère d&apos;un fichier ou dossier existant que par la casse. Il ne sera pas téléchargé. Cliquez avec le bouton droit et choisissez « Afficher les erreurs de synchronisation » pour plus de détails</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>il y a 1 jour</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>il y a 1 minute</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Le fichier envoyé dépasse la taille maximale</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Erreur interne du serveur</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>tâche annulée</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caractères non valides dans le chemin du fichier</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>chemin ou identifiant de bibliothèque non valide.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>aucune permission pour créer un lien d&apos;envoi</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>aucune permission pour créer un lien interne</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>le fichier, le dossier ou la bibliothèque est introuvable.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>erreur interne du serveur</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>échec de la copie</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisation expirée</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Erreur de permission !</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>La taille du fichier dépasse la limite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Le nombre de fichiers dépasse la limite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Le fichier « %1 »
n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Le fichier est verrouillé par %1, veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Échec de l&apos;envoi : %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Le fichier « %1 »
a été envoyé avec succès.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Renommer %1 en</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Le fichier « %1 »
sera envoyé dès que vous vous reconnecterez.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Copie locale conservée</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Une copie locale antérieure de « %1 » a été conservée sous le nom « %2 » dans le dossier du cache local</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Compte supprimé</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Le fichier « %1 »
n&apos;a pas été envoyé : son compte a été supprimé. Le fichier modifié reste dans le dossier du cache local.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Impossible d&apos;envoyer le fichier « %1 ». Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Réessayer l&apos;envoi</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Supprimer la version locale</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Enregistrer la version locale sous...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Générer un lien de téléchargement %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Générer un lien d&apos;envoi %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Générer un lien &amp;interne %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Partager avec un utilisateur</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Partager avec un groupe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Annuler le téléchargement</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>S&amp;ynchroniser ce dossier</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Ouvrir le dossier du cache local</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Cette fonctionnalité n&apos;est disponible que dans la version pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Déverrouiller</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>E&amp;nregistrer dans...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Impossible de supprimer des fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Impossible de couper des fichiers en lecture seule</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Dernière modification :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Chemin local :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Intervalle de synchronisation :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Bibliothèque « %1 »</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Cette bibliothèque n&apos;est pas encore téléchargée</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 ko/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>toutes les secondes</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>toutes les %n seconde</numerusform>
            <numerusform>toutes les %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » de la bibliothèque inexistante « %2 »</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Mises à jour récentes</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Mes bibliothèques</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Partagées avec moi</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Partagées avec tous</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Partagées avec des groupes</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Bibliothèques synchronisées</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>initialisation de la synchronisation</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Afficher les &amp;détails</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Afficher les détails de cette bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Synchroniser cette bibliothèque</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Synchroniser cette bibliothèque</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Synchroniser cette bibliothèque immédiatement</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Annuler le téléchargement de cette bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Ouvrir le dossier local</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>ouvrir le dossier local</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Dés&amp;ynchroniser</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>désynchroniser cette bibliothèque</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activer la synchronisation automatique</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>&amp;Voir dans le cloud</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>voir cette bibliothèque sur talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Partager avec un utilisateur</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Partager cette bibliothèque avec un utilisateur</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Partager avec un groupe</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Partager cette bibliothèque avec un groupe</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Ouvrir le navigateur de fichiers &amp;cloud</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>ouvrir cette bibliothèque dans le navigateur de fichiers cloud intégré</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Quitter le partage</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>quitter le partage</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>&amp;Resynchroniser cette bibliothèque</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>désynchroniser puis resynchroniser cette bibliothèque</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Définir l&apos;&amp;intervalle de synchronisation</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>définir l&apos;intervalle de synchronisation de cette bibliothèque</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Afficher les erreurs de synchronisation</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Ignorer les erreurs de synchronisation actuelles</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorer les erreurs de synchronisation de cette bibliothèque</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Désactiver la synchronisation automatique</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment quitter le partage « %1 » ?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Impossible de quitter le partage</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment désynchroniser la bibliothèque « %1 » ?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Impossible de désynchroniser la bibliothèque « %1 »</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Impossible d&apos;annuler cette tâche :

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Le téléchargement a été annulé</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment resynchroniser la bibliothèque « %1 » ?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Intervalle de synchronisation (en secondes) :</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Intervalle de synchronisation de la bibliothèque « %1 »</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Vous n&apos;avez pas la permission d&apos;envoyer des fichiers dans ce dossier</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Impossible de remplacer le fichier « %1 » par lui-même</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Voulez-vous vraiment remplacer le fichier « %1 » ?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Impossible d&apos;envoyer le fichier : %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Impossible de supprimer le fichier « %1 »</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Mises à jour récentes</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>réessayer</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Impossible d&apos;obtenir les bibliothèques&lt;br/&gt;Veuillez %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Rechercher des bibliothèques</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>réessayer</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Échec de la recherche&lt;br/&gt;Veuillez %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>État de connexion des serveurs</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>déconnecté</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Veuillez fournir le mot de passe de la bibliothèque</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Saisissez le mot de passe de la bibliothèque %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Masquer la fenêtre principale au démarrage</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Avertir quand les bibliothèques sont synchronisées</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Synchroniser les fichiers temporaires de MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Démarrer %1 automatiquement après la connexion</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Masquer l&apos;icône de %1 dans le Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Activer l&apos;extension FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Masquer le message sur les chemins incompatibles avec Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Ne pas synchroniser les liens symboliques</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Limite de téléchargement (Ko/s) :</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Limite d&apos;envoi (Ko/s) :</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Ne pas désynchroniser automatiquement une bibliothèque</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Ne pas désynchroniser automatiquement une bibliothèque quand son dossier local est supprimé ou inaccessible pour une autre raison.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Ne pas désynchroniser une bibliothèque introuvable sur le serveur</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Ne pas désynchroniser automatiquement une bibliothèque introuvable sur le serveur</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Ne pas vérifier le certificat du serveur lors de la synchronisation HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Confirmer avant de supprimer plus de fichiers que</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Langue (redémarrage nécessaire)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Type de proxy :</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Le serveur proxy demande un mot de passe</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Système --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>Proxy SOCKS5</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Proxy du système</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>L&apos;adresse du proxy ne peut pas être vide</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Le port du proxy est incorrect</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Le nom d&apos;utilisateur du proxy ne peut pas être vide</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Le mot de passe du proxy ne peut pas être vide</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Vous avez changé de langue. Redémarrer pour l&apos;appliquer ?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lecture-écriture</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Supprimer le partage</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lecture-écriture</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Cliquer pour modifier</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Créé par %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>L&apos;opération précédente est toujours en cours</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Lien de partage</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Jours de validité</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Lien de partage :</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Téléchargement direct</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Générer le lien</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Impossible de générer le lien de partage : %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Authentification unique</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Connexion non fiable</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Mémoriser mon choix</translation>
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
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 utilise un certificat de sécurité non valide. La connexion n&apos;est peut-être pas sûre. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>L&apos;empreinte actuelle de la clé RSA est %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>L&apos;empreinte précédente de la clé RSA est %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Ouvrir ce fichier</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Voir sur le &amp;Web</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>voir ce fichier sur le site web</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>réessayer</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Impossible d&apos;obtenir les fichiers favoris&lt;br/&gt;Veuillez %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Vous n&apos;avez encore aucun fichier favori.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Erreurs de synchronisation des fichiers</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Aucune erreur de synchronisation.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Description des erreurs de synchronisation</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Double-cliquer pour ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Impossible de supprimer l&apos;erreur de synchronisation</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Saisissez le code d&apos;authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Mémoriser cet appareil</translation>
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
        <source>Please enter the two factor authentication token</source>
        <translation>Veuillez saisir le code d&apos;authentification à deux facteurs</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Désinstaller %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Voulez-vous supprimer les informations de compte de %1 ?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Suppression des informations de compte...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Lien d&apos;envoi</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Lien d&apos;envoi :</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
