<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Initialisation de %1</translation>
    </message>
    <message>
        <source>Choose a folder. The %1 folder will be created in it.</source>
        <translation>Choisissez un dossier. Le dossier %1 y sera créé.</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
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
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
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
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Attention :&lt;/b&gt; le certificat SSL de ce serveur n&apos;est pas approuvé. Continuer quand même ?</translation>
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
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>il y a 1 minute</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>il y a %1 heures</translation>
    </message>
</context>
</TS>
