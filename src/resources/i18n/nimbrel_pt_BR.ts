<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>O arquivo &quot;%1&quot; não existe em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Não foi possível baixar o item &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 não encontrou um aplicativo para abrir o arquivo %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Cliente %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>não foi possível abrir o banco de dados de contas</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Não foi possível remover os tokens de sincronização das bibliotecas locais: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>A autorização expirou, entre novamente</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Não foi possível obter do servidor as informações de sincronização das bibliotecas: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Configurações da conta</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Digite o endereço do servidor</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 não é um endereço de servidor válido</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Não foi possível salvar as informações da conta</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Não foi possível salvar as alterações: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>As informações da conta foram atualizadas</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>server</source>
        <translation>servidor</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configurações</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>ordenar</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>atualizar</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Ordenar bibliotecas por</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Nome da biblioteca</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>não conectado</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Configurações da conta</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adicionar uma conta</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>clique para abrir o site</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>versão pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Nenhuma conta</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Tem certeza de que deseja remover a conta %1?&lt;br&gt;&lt;br&gt;A conta será removida apenas deste computador, junto com toda a configuração de sincronização. A conta no servidor não será afetada.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Não foi possível dessincronizar as bibliotecas desta conta: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>As atividades de arquivos só estão disponíveis no %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>tentar novamente</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Não foi possível obter as atividades. Por favor, %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Não foi possível criar a pasta de avatares</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>não foi possível abrir o banco de dados de certificados</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Verificando permissões</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>inicializando...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>verificando as informações do servidor...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Baixando a lista de arquivos...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Baixando os arquivos...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>conectando ao servidor...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indexando os arquivos...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Criando a pasta...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Mesclando as alterações dos arquivos...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimizar</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>ou arraste uma pasta para sincronizar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>velocidade de download atual</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>velocidade de envio atual</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Escolha uma pasta para sincronizar</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>todos os servidores conectados</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>nenhum servidor conectado</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>alguns servidores não estão conectados</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>O caminho da pasta %1 é longo demais para guardar os dados do %2. Escolha uma pasta com um caminho mais curto.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Erro ao criar a configuração do dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Não foi possível criar a pasta de pré-configuração &quot;%1&quot;</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>não foi possível gravar %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>não foi possível ler %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Criar uma biblioteca</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>criptografada</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Por segurança, a senha de uma biblioteca criptografada não é guardada no servidor. Se você esquecê-la, não será possível recuperá-la.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Repita a senha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Escolha uma pasta</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Escolha a pasta a sincronizar</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>A pasta %1 não existe</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Digite o nome</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Criando...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Não é possível criar bibliotecas com versão de criptografia menor que 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Não foi possível gerar a chave de criptografia desta biblioteca</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Não foi possível adicionar a tarefa de download:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Não foi possível criar a biblioteca no servidor:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Não foi possível inicializar o cliente %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 foi encerrado inesperadamente</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Outra operação de cópia ou movimentação está em andamento. Aguarde até que ela termine.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>O caminho &quot;%1&quot; conflita com um caminho do sistema</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>O caminho &quot;%1&quot; conflita com uma biblioteca existente</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>O nome da biblioteca contém caracteres inválidos como &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Sincronizar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Sincronizar a biblioteca &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Sincronizar esta pasta em:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Sincronizar esta biblioteca em:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>escolher...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Senha desta biblioteca:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>criar uma nova pasta de sincronização</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Sincronizar com esta pasta existente:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>sincronizar com uma pasta existente</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Escolha uma pasta</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Escolha a pasta a sincronizar.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Sua organização não permite colocar uma biblioteca fora da pasta %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflito com o arquivo existente &quot;%1&quot;, escolha outra pasta.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflito com a biblioteca existente &quot;%1&quot;, escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>A pasta &quot;%1&quot; já existe. Tem certeza de que deseja sincronizá-la (os conteúdos serão mesclados)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Clique em Não para sincronizar com uma nova pasta</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Não foi possível encontrar outro nome de pasta</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Não foi possível adicionar a tarefa de download:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Não foi possível obter as informações de download da biblioteca:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Detalhes da modificação</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Abrir pasta &amp;superior</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Navegador de arquivos na nuvem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Enviar uma pasta</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Criar uma pasta</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Você não tem permissão para enviar arquivos para esta biblioteca</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>tentar novamente</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Não foi possível obter as informações dos arquivos&lt;br/&gt;Por favor, %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Você não tem permissão para enviar arquivos para esta pasta</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Nome de pasta inválido!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>O nome &quot;%1&quot; já está em uso.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Não foi possível bloquear o arquivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir a pasta &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja excluir o arquivo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Tem certeza de que deseja excluir estes itens?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Não foi possível excluir</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Falha no compartilhamento</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Não foi possível obter as informações do link de envio do arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Não foi possível obter o link</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Não é possível colar arquivos na mesma pasta</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Não é possível colar a pasta em uma de suas subpastas</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Falha ao mover</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Não foi possível criar a biblioteca!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>A autorização expirou</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Erro de permissão!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Biblioteca/pasta não encontrada.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>O tamanho do arquivo excede o limite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>O número de arquivos excede o limite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>O arquivo &quot;%1&quot; ainda não foi sincronizado</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;: o caminho dele leva para fora da pasta da biblioteca</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Não foi possível baixar o arquivo: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>O arquivo &quot;%1&quot; está sendo baixado, tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Não foi possível remover o arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Digite o nome do arquivo em que salvar...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Digite o caminho da pasta em que deseja salvar...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Deseja substituir o arquivo existente &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Selecione um arquivo para enviar</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Selecione uma pasta para enviar</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>O arquivo %1 já existe.&lt;br/&gt;Deseja substituí-lo?&lt;br/&gt;&lt;small&gt;(Escolha &quot;Não&quot; para enviá-lo com outro nome).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Selecione um arquivo para atualizar %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Não foi possível enviar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Não foi possível salvar o arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Não é possível enviar novamente o arquivo &quot;%1&quot;: a versão local dele está sendo substituída, tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Não foi possível criar a pasta de cache</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Não foi possível abrir a pasta de cache</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Não é possível salvar o arquivo “%1” na pasta de dados do próprio cliente, escolha outra pasta</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>não foi possível abrir o banco de dados do cache de arquivos</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Sem permissão para criar um link de compartilhamento</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Não foi possível obter o link de compartilhamento: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Não foi possível obter o link interno: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>O arquivo &quot;%1&quot; está bloqueado por %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Não foi possível obter as informações de bloqueio do arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Não foi possível obter o link de envio do arquivo &quot;%1&quot;: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>A cópia local foi alterada durante o download e foi mantida</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Não foi possível criar as pastas</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Não foi possível criar os arquivos temporários</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caracteres inválidos no caminho do arquivo</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Não foi possível gravar o arquivo no disco</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Não foi possível remover a versão antiga do arquivo baixado</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Não foi possível mover o arquivo</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Inicialização do %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>A pasta %1 não existe</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>A inicialização não terminou. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Escolher a pasta do %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Escolha uma pasta. Dentro dela será criada uma subpasta %1. As bibliotecas baixadas serão salvas lá por padrão.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Escolha uma pasta</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Baixar a biblioteca padrão</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>O %1 organiza os arquivos em bibliotecas.
Deseja baixar sua biblioteca padrão?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Verificando sua biblioteca padrão...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Não foi possível criar a biblioteca padrão:

É necessário um servidor na versão 2.1 ou superior.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Não foi possível obter a biblioteca padrão:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Criando a biblioteca padrão...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Não foi possível criar a biblioteca padrão:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Não foi possível baixar a biblioteca padrão:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Baixando a biblioteca padrão...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Não foi possível baixar a biblioteca padrão:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Erro ao baixar a biblioteca padrão: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>A biblioteca padrão foi baixada.
Clique no botão &quot;Abrir&quot; para vê-la.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>não foi possível abrir o banco de dados de erros de sincronização</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>carregar mais</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>sincronizada</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indexando arquivos</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>iniciando a sincronização</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>baixando</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>enviando</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>mesclando</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>aguardando sincronização</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>servidor não conectado</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>autenticando no servidor</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>a sincronização automática está desativada</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Falha ao enviar os arquivos de registro</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Enviar arquivos de registro</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Arquivos de registro enviados</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>A autorização expirou</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Biblioteca/pasta não encontrada.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Erro de permissão!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Falha ao enviar os arquivos de registro: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Compactando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Adicionar uma conta</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>ou %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Login automático</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nome do computador:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>ex.: notebook do Jim</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Login único (SSO)</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Entrar novamente</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Digite o endereço do servidor</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 não é um endereço de servidor válido</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Digite o nome de usuário</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Digite o nome do computador</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Entrando...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Erro de rede:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Erro interno do servidor</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Muitas tentativas de login, aguarde um minuto</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>E-mail ou senha incorretos</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Falha ao entrar</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Falha ao entrar: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Endereço do servidor %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>O endereço do servidor não pode ficar vazio</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 não é um endereço de servidor válido. Ele deve começar com &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Não foi possível obter as informações do servidor. Verifique o endereço do servidor.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Não foi possível obter o link SSO do cliente.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Falha no login SSO.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Não foi possível obter o estado SSO do cliente.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Você saiu da conta. Por favor, </translation>
    </message>
    <message>
        <source>login</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adicionar uma conta</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Não foi possível sincronizar o arquivo %1
O arquivo está bloqueado por outro aplicativo. Ele será atualizado quando você fechar o aplicativo.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Não foi possível sincronizar a pasta %1
Um arquivo desta pasta está bloqueado por outro aplicativo. A pasta será atualizada quando você fechar o aplicativo.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Não foi possível sincronizar o arquivo %1
O arquivo está bloqueado por outro usuário. As alterações neste arquivo não são enviadas.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Não foi possível sincronizar %1
O caminho contém caracteres inválidos. Ele não é sincronizado neste computador.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Não foi possível indexar o arquivo %1
Verifique as permissões do arquivo e o espaço em disco.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Não foi possível sincronizar %1
O caminho termina com espaço ou ponto e não pode ser criado no Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>A alteração do arquivo %1 foi negada pelas permissões da pasta.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Sincronização negada pelas permissões somente na nuvem %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>As alterações na biblioteca somente leitura %1 não serão enviadas.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Alterações simultâneas no arquivo. O arquivo %1 foi salvo como arquivo de conflito</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>A pasta %1 foi movida para a pasta nimbrel-recycle-bin porque contém arquivos ainda não enviados.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>O caminho %1 contém símbolos não suportados pelo Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>A biblioteca não pode ser sincronizada porque tem arquivos demais.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Aguardando confirmação para excluir arquivos</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Não é possível enviar arquivos para esta biblioteca devido ao limite de número de arquivos.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Não foi possível baixar o arquivo %1. Verifique o espaço em disco ou as permissões da pasta</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>O caminho difere só em maiúsculas/minúsculas de um arquivo ou pasta existente. Não será baixado</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>A pasta da biblioteca %1 foi removida ou movida. A biblioteca foi dessincronizada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>&quot;%1&quot; está sincronizada</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Arquivos enviados para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>&quot;%1&quot; e mais %2 arquivos excluídos.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Deseja excluir arquivos na biblioteca &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Aviso:&lt;/b&gt; o certificado SSL deste servidor não é confiável. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>O servidor não concluiu a resposta a tempo</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Não foi possível inicializar o registro: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>não foi possível acessar %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>ID do cliente incorreto</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>não foi possível ler %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>não foi possível salvar o ID do cliente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Link interno do %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Link interno do %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Link de acesso pelo desktop do %1:</translation>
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
        <translation>erro interno: não foi possível conectar ao serviço</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>enviando a lista de arquivos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Desativar a sincronização automática</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Ativar a sincronização automática</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostrar a janela principal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Abrir &amp;pasta do %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>abrir a pasta do %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Abrir pasta de &amp;registros</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>abrir a pasta de registros do %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Mostrar erros de sincronização de arquivos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar as informações do aplicativo</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Ajuda online</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>abrir a ajuda online do %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>a sincronização automática está desativada</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>alguns servidores não estão conectados</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>há erros de sincronização</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Compartilhar com:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Permissão:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Leitura e escrita</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Compartilhar %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Digite o nome do grupo</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Digite o nome de usuário ou o e-mail</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Não foi possível obter seus grupos e contatos</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Não foi possível obter as informações de compartilhamento da pasta</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Digite o nome do grupo</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Digite o nome de usuário</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Não há grupo chamado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Já compartilhado com o grupo %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Já compartilhado com o usuário %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>A operação anterior ainda está em andamento</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Falha no compartilhamento: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Removido</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>bloqueado por %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificado por</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>O cliente %1 já está em execução</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>A cota de armazenamento se esgotou</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Erro de SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Adicionado ou modificado</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renomeado</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Diretório adicionado</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Diretório removido</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Diretório renomeado</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Diretório movido</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>diretórios</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Biblioteca revertida para o estado de</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Arquivo &quot;%1&quot; revertido para o estado de %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Diretório excluído recuperado</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Nome ou descrição da biblioteca alterados</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Mesclagem automática pelo sistema %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Biblioteca criada</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Biblioteca renomeada</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Biblioteca excluída</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Biblioteca restaurada</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Itens com mais de %1 dias removidos da lixeira</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Todos os itens removidos da lixeira</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Rascunho publicado</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Rascunho criado</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Arquivo criado</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Arquivo renomeado</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Rascunho excluído</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Arquivo excluído</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Arquivo restaurado</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Arquivo movido</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Arquivo atualizado</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Pasta criada</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Pasta renomeada</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Pasta excluída</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Pasta restaurada</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Pasta movida</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Arquivo de áudio</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Arquivo de vídeo</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento do Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Documento do PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Documento do Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Pasta somente leitura</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>O arquivo está bloqueado por outro aplicativo</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>A pasta está bloqueada por outro aplicativo</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>O arquivo está bloqueado por outro usuário</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Caminho inválido</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Erro ao indexar</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>O caminho termina com espaço ou ponto</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>O caminho contém caracteres inválidos como &apos;|&apos; ou &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Alteração do arquivo negada pelas permissões da pasta</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Sincronização negada pelas permissões somente na nuvem</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Arquivo criado ou alterado em uma biblioteca ou pasta sem permissão de escrita</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Permissão negada no servidor</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Sem permissão de escrita na biblioteca</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Cota de armazenamento cheia</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Não foi possível resolver o endereço do proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Não foi possível resolver o endereço do servidor</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Não foi possível conectar ao servidor</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Não foi possível estabelecer uma conexão segura. Verifique o certificado SSL do servidor</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>A transferência de dados foi interrompida. Verifique a rede ou o firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>A transferência de dados excedeu o tempo limite. Verifique a rede ou o firewall</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Redirecionamento HTTP do servidor não tratado. Verifique a configuração do servidor</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Dados internos do cliente corrompidos. Tente ressincronizar a biblioteca</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Não foi possível gravar dados no cliente. Verifique o espaço em disco ou as permissões da pasta</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Biblioteca excluída no servidor</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Biblioteca danificada no servidor</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Alterações simultâneas no arquivo. O arquivo foi salvo como arquivo de conflito</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Uma pasta que pode conter arquivos ainda não enviados foi movida para a pasta nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>O caminho do arquivo contém símbolos não suportados pelo Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>A biblioteca não pode ser sincronizada porque tem arquivos demais.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Aguardando confirmação para excluir arquivos</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Não é possível enviar arquivos para esta biblioteca devido ao limite de número de arquivos.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Não foi possível baixar o arquivo. Verifique o espaço em disco ou as permissões da pasta</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Não foi possível enviar os blocos do arquivo. Verifique a rede ou o firewall</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>O caminho difere só em maiúsculas/minúsculas de um arquivo ou pasta existente. Não será baixado</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>A sincronização foi interrompida pela saída da conta. Ressincronize a biblioteca se necessário</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>A chave de criptografia está corrompida. Crie uma nova biblioteca e envie os arquivos novamente</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Não foi possível monitorar as alterações da pasta local. Verifique os limites de inotify do Linux ou as regras de exclusão</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>O arquivo está bloqueado por outro aplicativo. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Erro ao indexar. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>O caminho termina com espaço ou ponto. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>O caminho contém caracteres inválidos como &apos;|&apos; ou &apos;:&apos;. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Arquivo criado ou alterado em uma biblioteca ou pasta sem permissão de escrita. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Uma pasta que pode conter arquivos ainda não enviados foi movida para a pasta nimbrel-recycle-bin. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>O caminho do arquivo contém símbolos não suportados pelo Windows. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Não foi possível baixar o arquivo. Verifique o espaço em disco ou as permissões da pasta. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>O caminho difere só em maiúsculas/minúsculas de um arquivo ou pasta existente. Não será baixado. Clique com o botão direito e escolha &quot;Mostrar erros de sincronização&quot; para ver os detalhes</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Há 1 dia</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Há 1 minuto</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Há 1 hora</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>O arquivo enviado excede o limite de tamanho</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Erro interno do servidor</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>tarefa cancelada</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caracteres inválidos no caminho do arquivo</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendente</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>caminho ou ID da biblioteca inválido.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>sem permissão para criar um link de envio</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>sem permissão para criar um link interno</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>o arquivo, a pasta ou a biblioteca não foi encontrado.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>erro interno do servidor</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>falha ao copiar</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>A autorização expirou</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Erro de permissão!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>O tamanho do arquivo excede o limite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>O número de arquivos excede o limite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>O arquivo &quot;%1&quot;
não pôde ser enviado.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>O arquivo está bloqueado por %1, tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Falha no envio: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>O arquivo &quot;%1&quot;
foi enviado com sucesso.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Renomear %1 para</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Há %n dia</numerusform>
            <numerusform>Há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Há %n minuto</numerusform>
            <numerusform>Há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Há %n hora</numerusform>
            <numerusform>Há %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>O arquivo “%1”
será enviado assim que você entrar novamente.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Cópia local mantida</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Uma cópia local anterior de “%1” foi mantida como “%2” na pasta de cache local</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Conta removida</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>O arquivo &quot;%1&quot;
não foi enviado: sua conta foi removida. O arquivo alterado permanece na pasta de cache local.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Não foi possível enviar o arquivo &quot;%1&quot;. Deseja tentar novamente?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Tentar enviar novamente</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Excluir versão local</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Salvar versão local como...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salvar como...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Gerar link de download do %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Gerar link de envio do %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Gerar link &amp;interno do %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Compartilhar com um usuário</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Compartilhar com um grupo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>C&amp;ancelar download</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Sincronizar esta pasta</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Abrir pasta de cache local</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Este recurso está disponível apenas na versão pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Sal&amp;var em...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Não é possível remover arquivos somente leitura</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Não é possível recortar arquivos somente leitura</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Proprietário:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Última modificação:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Caminho local:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Intervalo de sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Biblioteca &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Esta biblioteca ainda não foi baixada</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>a cada segundo</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>a cada %n segundo</numerusform>
            <numerusform>a cada %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; da biblioteca inexistente &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Atualizadas recentemente</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Minhas bibliotecas</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Compartilhadas comigo</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Compartilhadas com todos</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Compartilhadas com grupos</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Bibliotecas sincronizadas</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>iniciando a sincronização</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Mostrar &amp;detalhes</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Mostrar os detalhes desta biblioteca</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Sincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Sincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Sincronizar &amp;agora</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Sincronizar esta biblioteca imediatamente</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Cancelar download</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Cancelar o download desta biblioteca</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Abrir pasta &amp;local</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>abrir a pasta local</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>D&amp;essincronizar</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>dessincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Ativar a sincronização automática</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>&amp;Ver na nuvem</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>ver esta biblioteca no talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Compartilhar com um usuário</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Compartilhar esta biblioteca com um usuário</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Compartilhar com um grupo</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Compartilhar esta biblioteca com um grupo</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Abrir no &amp;navegador de arquivos na nuvem</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>abrir esta biblioteca no navegador de arquivos na nuvem integrado</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Sai&amp;r do compartilhamento</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>sair do compartilhamento</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Ressincronizar esta &amp;biblioteca</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>dessincronizar e ressincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Definir &amp;intervalo de sincronização</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>definir o intervalo de sincronização desta biblioteca</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Mostrar erros de sincronização</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Descartar erros de sincronização</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorar os erros de sincronização desta biblioteca</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Desativar a sincronização automática</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja sair do compartilhamento &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Não foi possível sair do compartilhamento</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja dessincronizar a biblioteca &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Não foi possível dessincronizar a biblioteca &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Não foi possível cancelar esta tarefa:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>O download foi cancelado</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja ressincronizar a biblioteca &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Intervalo de sincronização (em segundos):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Definir o intervalo de sincronização da biblioteca &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Você não tem permissão para enviar arquivos para esta pasta</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Não é possível substituir o arquivo &quot;%1&quot; por ele mesmo</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Tem certeza de que deseja substituir o arquivo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Não foi possível enviar o arquivo: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Não foi possível excluir o arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Atualizadas recentemente</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>tentar novamente</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Não foi possível obter as bibliotecas&lt;br/&gt;Por favor, %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Pesquisar bibliotecas</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>tentar novamente</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Falha na pesquisa&lt;br/&gt;Por favor, %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Estado da conexão dos servidores</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconectado</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Informe a senha da biblioteca</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Informe a senha da biblioteca %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Ocultar a janela principal ao iniciar</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Notificar quando as bibliotecas forem sincronizadas</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Sincronizar arquivos temporários do MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Iniciar o %1 automaticamente após o login</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Ocultar o ícone do %1 do Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Ativar a extensão FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Ocultar a mensagem sobre caminhos incompatíveis com o Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Não sincronizar links simbólicos</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Limite de download (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Limite de envio (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Não dessincronizar uma biblioteca automaticamente</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Não dessincronizar automaticamente uma biblioteca quando sua pasta local for removida ou ficar inacessível por outros motivos.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Não dessincronizar uma biblioteca que não está no servidor</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Não dessincronizar automaticamente uma biblioteca não encontrada no servidor</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Não verificar o certificado do servidor na sincronização HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Confirmar antes de excluir mais arquivos que</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Idioma (requer reinício)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>O servidor proxy exige senha</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Sistema --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Proxy do sistema</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>O endereço do proxy não pode ficar vazio</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>A porta do proxy está incorreta</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>O usuário do proxy não pode ficar vazio</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>A senha do proxy não pode ficar vazia</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Você mudou o idioma. Reiniciar para aplicá-lo?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Leitura e escrita</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Remover compartilhamento</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Leitura e escrita</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Clique para editar</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Criado por %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permissão</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>A operação anterior ainda está em andamento</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Link de compartilhamento</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Dias de validade</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Link de compartilhamento:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Download direto</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Gerar link</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Não foi possível gerar o link de compartilhamento: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Login único (SSO)</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Conexão não confiável</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Lembrar minha escolha</translation>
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
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 usa um certificado de segurança inválido. A conexão pode não ser segura. Deseja continuar?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>A impressão digital atual da chave RSA é %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>A impressão digital anterior da chave RSA é %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Abrir este arquivo</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Ver na &amp;web</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>ver este arquivo no site</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>tentar novamente</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Não foi possível obter os arquivos favoritos&lt;br/&gt;Por favor, %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Você ainda não tem arquivos favoritos.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Erros de sincronização de arquivos</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Nenhum erro de sincronização.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Descrições dos erros de sincronização</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Clique duas vezes para abrir a biblioteca</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>excluir</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Não foi possível excluir o erro de sincronização</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Digite o código da autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Lembrar este dispositivo</translation>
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
        <source>Please enter the two factor authentication token</source>
        <translation>Digite o código da autenticação de dois fatores</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar o %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Deseja remover as informações da conta do %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Removendo as informações da conta...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Link de envio</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Link de envio:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
