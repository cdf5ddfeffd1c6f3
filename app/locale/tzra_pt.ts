<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Da revisão: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Adicionar páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Observação:&lt;/span&gt; quando você adiciona uma página, todas as páginas seguintes são reordenadas. Não é possível desfazer esta ação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>No início do livro</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>No fim do livro</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Antes da página</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Depois da página</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Entre os dois lados da página</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Adicionar uma página em branco</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Seu livro tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Abrir livro</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>Arquivos OPF (*.opf);;Arquivos PEBO (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Se você salvou alterações do seu livro neste computador, abra o arquivo OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abrindo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Um caractere digitado no caminho não é suportado. Evite pontuação e outros caracteres especiais.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Escolher o tipo de livro</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 está em um formato desconhecido e não pode ser aberto.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>História em quadrinhos</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Livro infantil</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Não é possível abrir este livro</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Não é possível abrir este livro. Ele não foi criado com o %1.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Seu computador está com pouca memória.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Feche outros aplicativos ou aumente a memória do sistema.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Seu livro excedeu o tamanho máximo de 650MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Remova páginas ou reduza o tamanho das imagens para continuar a compilar o livro.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salvar para publicação</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>E-books (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Não foi possível salvar o livro, por isso ele não foi compilado.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Aguarde. Compilando o livro.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validando o livro...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>o serviço de fornecedores do Pellix</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publicar no Pellix:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Use %1, o serviço de autopublicação do Pellix, para publicar seu livro em três passos simples:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Entre no QRN ou crie uma conta, se ainda não tiver uma.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Adicione um novo título, informe os detalhes (título, autor, faixa etária e escolar, capa e territórios de venda) e publique-o.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Alcance mais leitores com as ferramentas de marketing do QRN e seu programa de inscrição.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Editoras que já trabalham com o Pellix devem usar %1 em vez disso.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Não foi possível salvar o livro.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>Não foi possível salvar o livro. Não foi possível gravar estes arquivos:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Erro desconhecido ao definir o caminho da pasta: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Permissão negada para acessar %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Especifique uma pasta vazia.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Um caractere digitado no caminho não é suportado. Evite pontuação e outros caracteres especiais.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 deveria existir</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gerenciador de páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Exibição em ícones</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Adicionar páginas</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Adicionar páginas personalizadas</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Adicionar página em branco...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Adicionar página em branco</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Configurações de metadados</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Página dupla</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Definir página dupla</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Páginas lado a lado</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Definir páginas lado a lado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Definir todas como página dupla</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Definir todas como páginas lado a lado</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imagens de %1 &lt;br/&gt; Aguarde, isso pode demorar um pouco...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Adicionando páginas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Uma ou mais imagens foram ignoradas porque podem estar corrompidas:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Uma ou mais imagens foram ignoradas porque são menores que %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Adicionando páginas...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importando a imagem %1...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Erro ao importar o PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Erro ao importar o TIFF %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Processando páginas...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Processando a página %1 de %2: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpando...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>O arquivo de imagem não existe %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Adicionando página em branco...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Não foi possível copiar a imagem da capa!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Excluir página e salvar</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Excluindo a seleção e atualizando o livro...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Não foi possível adicionar estes arquivos como páginas:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Está protegido por senha.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>Não tem páginas.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>Está danificado ou não é um arquivo PDF.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>Está danificado ou não é um arquivo TIFF.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>Não foi possível extrair nenhuma página.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Quadrinhos</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Livro infantil</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Alterar o modo pode degradar as imagens. Deseja continuar?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS específico da página</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>Não foi possível salvar estas folhas de estilo:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>O PDF selecionado não pode ser importado e pode estar danificado. Selecione outro PDF.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Chegou a hora de adicionar a capa e as páginas. Selecione uma das opções a seguir:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Importe o livro inteiro, incluindo a capa, de um PDF.
A primeira página do PDF será a capa do livro.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>Importe a capa de um arquivo de imagem separado.
 Depois disso, você poderá começar a adicionar páginas.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Escolher imagem da capa...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Adicione a capa e as páginas</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Agora você pode começar a adicionar páginas ao seu livro. As páginas podem vir de arquivos de imagem ou de um arquivo PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;DICA&lt;/b&gt;: se você selecionar várias imagens, elas serão adicionadas em ordem alfabética pelo nome do arquivo. Para obter melhores resultados, numere as imagens em sequência (imagem 01, imagem 02 etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Criar livro a partir de PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Escolha a imagem da capa...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Substitua a imagem da capa...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Escolha a imagem da capa...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Não foi possível ler a imagem - o arquivo selecionado pode estar corrompido. A imagem da capa não foi atualizada. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Capa: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Substituir imagem da capa...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>Processando o PDF...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imagens de %1 &lt;br/&gt; Aguarde, isso pode demorar um pouco...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Não é possível criar o livro porque o PDF selecionado tem apenas uma página. Clique em OK se quiser usar a página do PDF como capa do livro. Clique em Cancelar se quiser escolher outro PDF para o livro.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra de ferramentas de quadrinhos</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Esta página não foi criada com o %1, por isso detectar quadros fará com que algumas informações se percam. Sua imagem será preservada.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>A detecção de quadros já foi feita nesta página.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Deseja descartar todos eles?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando quadros...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Detectar quadros</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Detectar quadros automaticamente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordenar quadros</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Arrastar área de toque</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajuste automático da visualização de quadros</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propriedades</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Editar quadro</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Definir fator de ampliação</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostrar quadro</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importar quadrinhos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nova página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programa não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmação de exclusão</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>Tem certeza de que deseja remover?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Observação&lt;/b&gt;: o arquivo será salvo após a exclusão da página e não será possível desfazer a ação.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Excluir arquivo permanentemente</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>A página selecionada é uma página dupla, com duas imagens de página lado a lado. Deseja excluir os dois lados ou apenas um?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Os dois lados</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Apenas o lado esquerdo</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Apenas o lado direito</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Observação&lt;/b&gt;:  o arquivo será salvo após a exclusão da página e não será possível desfazer a ação.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Excluir página e salvar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Observação&lt;/b&gt;:  quando você exclui um lado de uma página dupla, todas as páginas seguintes são reordenadas. Não é possível desfazer esta ação. Para recuperar a página, será preciso importá-la novamente.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Arquivo OPF NÃO encontrado em %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Não é possível abrir container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Não é possível abrir o arquivo epub. %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Erro: %1 não encontrado!</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Aviso: %1 não encontrado!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 está definido como %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Erro: não é um livro de layout fixo</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gerenciador de fontes</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Alternativa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Atualizar a lista de fontes incorporadas ao livro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controles do gerenciador de fontes</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentativa de adicionar um arquivo de fonte inválido %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Atualizando a lista de fontes...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>Não foi possível substituir a fonte %1 na folha de estilo %2</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>Não foi possível salvar o pacote do livro %1</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar a fonte</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuir a fonte</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>O texto XML tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>O texto XML declara entidades, que não são aceitas</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>Os elementos XML estão aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Selecione uma imagem e clique no botão Substituir para substituí-la</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Gerenciador de imagens</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Selecione uma imagem e clique no botão Substituir para substituí-la</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Só é possível substituir imagens que estão dentro da pasta do livro.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Escolher a imagem para substituir</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Imagens (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>O arquivo escolhido não pode ser lido como imagem.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Esta imagem tem uma resolução mais alta. Tente substituí-la por uma imagem com resolução inferior a 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Esta imagem tem uma proporção diferente da imagem original. Isso pode causar problemas. Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>Não é possível fazer backup do arquivo de imagem atual. Falha ao substituir a imagem.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>Não é possível remover o arquivo de imagem atual. Falha ao substituir a imagem.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>Não é possível substituir a miniatura da imagem atual. Falha ao remover a imagem.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Não é possível copiar o arquivo selecionado para o novo local. Falha ao substituir a imagem.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>Não foi possível restaurar a imagem original. Ela está guardada em %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Você pode criar páginas duplas ou páginas lado a lado clicando no botão Página.</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Agora você pode criar visualizações de quadros do Pellix. Para adicionar uma visualização de quadro, clique com o botão direito em qualquer lugar de uma imagem e escolha </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Novo quadro Pellix.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Suas páginas foram importadas com sucesso</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Para enriquecer o livro com pop-ups de texto, use os botões &lt;b&gt;Adicionar pop-up&lt;/b&gt; e &lt;b&gt;Adicionar texto&lt;/b&gt; na barra de ferramentas de texto.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Adicionar texto à página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Adicionar pop-up</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Adicionar pop-up à página</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Excluir pop-up</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Excluir pop-up e texto</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Excluir texto</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Criar pop-up</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Detectar texto automaticamente</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Detectar texto dentro do pop-up</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Isto cria na página uma caixa em que os leitores tocam duas vezes para abrir um pop-up de texto. O pop-up contém texto maior para facilitar a leitura em dispositivos menores.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Para adicionar texto ao pop-up, clique no botão Ver pop-up.</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>Nenhum texto detectado.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Detectando texto...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Não é possível mostrar esta página. O arquivo dela permanece inalterado.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Informe os detalhes do livro</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Informe os detalhes do seu livro:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obrigatório</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editora:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>Qual é o idioma do seu livro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecione o idioma do livro</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Onde você deseja salvar o livro?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Selecionar pasta para o livro infantil</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>O idioma do livro determina os padrões de várias configurações do livro.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Um caractere digitado não é suportado no título de um livro. O caractere foi removido.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Detalhes do livro</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientação e layout do livro</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Imagem da capa</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Duas imagens lado a lado</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Uma imagem de cada vez</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Escolha o layout do livro</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Seu livro está na orientação paisagem ou retrato?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Como você deseja que as imagens das páginas sejam exibidas em um Pellix?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Deseja que a primeira imagem de página fique do lado direito ou do lado esquerdo?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Adicionar texto à página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Adicionar pop-up</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Adicionar pop-up à página</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Nível de ampliação do quadro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Visualização HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Quadrinhos</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modo do dispositivo</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Visualização do livro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de ferramentas Arquivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de ferramentas Exibir</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nova história em quadrinhos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>Sobre o Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Criar visualização do livro...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Criar visualização do livro</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Detectar quadros Pellix em todas as páginas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gerenciador de páginas</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostrar/ocultar o gerenciador de páginas</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostrar/ocultar o console</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Salvar para publicação...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salvar para publicação</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Fechar livro</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Adicionar fonte</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation>Shift+F1</translation>
    </message>
    <message>
        <source>Pellix Nova</source>
        <translation>Pellix Nova</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Exibição em retrato</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Exibição em paisagem</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Exibição HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostrar/ocultar a exibição HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostrar/ocultar a visualização</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Novo livro infantil...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Novo livro infantil</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Relatar métricas de uso</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Ativar e desativar o relatório de métricas de uso</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de ferramentas</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>O aplicativo foi fechado inesperadamente na última vez em que foi usado. 

 Deseja enviar o relatório de erros para a Corvex?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - Relatório de falha</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Aplicativo: %1 

1. Vá até o local %2

2. Anexe os arquivos %3 e %4

3. Inclua outros comentários que desejar</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Comentários sobre o %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Aplicativo: %1 

 Sua opinião é sempre bem-vinda.

 Se estiver relatando um problema no aplicativo, descreva os passos que você seguiu quando o problema ocorreu.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>A detecção de quadros removerá todos os quadros Pellix existentes no livro. Deseja continuar?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando quadros...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>O guia do usuário não foi encontrado em %1.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>Nenhum programa para abrir arquivos PDF foi encontrado. O guia do usuário é %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra de ferramentas de mangá</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadados e imagem da capa</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Título *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editora</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Imagem da capa *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Onde você deseja salvar o novo livro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Local *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Sumário HTML</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Quadros Pellix</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largura da borda</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Quadros virtuais</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimento dos quadros virtuais</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um novo livro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Cor inválida!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Especifique uma imagem de capa</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>O autor é obrigatório!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>O título é obrigatório!</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Selecionar pasta para os quadrinhos</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Escolher imagem da capa</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Escolher sumário HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVISO: os estilos de borda só funcionam em páginas criadas com o %1</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>É necessária uma imagem de capa. Você pode trocar a imagem da capa depois, se preferir.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Começar a adicionar páginas</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Começar a adicionar páginas</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Erro de análise do OPF: %1 na linha %2, coluna %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Não foi possível abrir %1. Nenhum OPF válido encontrado.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra de ferramentas de página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Edite para alterar o nome da página no NCX</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Edite para alterar a ordem das páginas</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecione para alterar as propriedades da página no spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página padrão</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Página esquerda lado a lado</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Página direita lado a lado</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Página dupla - esquerda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Página dupla - direita</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Substituir a configuração do livro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Excluir da detecção de quadros</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margem esquerda:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margem inferior</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Mesclar retângulos sobrepostos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gerenciador de quadros</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Excluir todos os quadros</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controles do gerenciador de quadros</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Excluir visualização de quadro e texto</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Número do quadro:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Tem certeza de que deseja excluir todos os quadros?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Excluir todos os quadros</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Qual é o idioma do seu livro?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecione o idioma do livro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Africâner</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaciano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norueguês bokmål</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretão</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frísio</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frísio setentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frísio oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburguês</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norueguês nynorsk</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençal</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Escocês</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélico escocês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Deseja criar a visualização de quadros do Pellix?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recomendado) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Qual é a orientação do seu livro?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Qual é a direção de virada de página do seu livro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da direita para a esquerda</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Qual é o tamanho da tela do seu livro (resolução original)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Deseja adicionar imagens HD? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Sim  (este recurso exige no mínimo 2GB de RAM)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um novo livro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Seleção de quadros</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>O idioma do livro determina os padrões de várias configurações do livro.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Para a direção de virada de página, selecione Da esquerda para a direita ou Da direita para a esquerda, conforme a direção em que você deseja que os leitores virem as páginas.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>O tamanho da resolução original reflete as dimensões completas da imagem. Os valores padrão são largura: 1200 px, altura: 1920 px. &lt;br/&gt;O valor máximo permitido para qualquer uma das configurações é 1920 px. Se as dimensões da imagem forem mais largas ou mais altas que 1920 px, informe valores reduzidos na proporção correta das imagens. O Pellix manterá a proporção do livro com base nos valores informados.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Isto permite usar imagens HD ao adicionar páginas ao seu livro Pellix. Este recurso exige no mínimo 2GB de RAM</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Quadrinhos e mangás começam aqui: &quot;Sim&quot; cria uma história em quadrinhos e &quot;Não&quot;, um mangá.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Visualização de quadro:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Área ativa:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra de ferramentas de quadros</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x(px) :</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y(px) :</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>largura (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>altura (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Erro interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Erro: origem não encontrada em %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Erro: origem não encontrada!</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Abrindo Pebo: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo aberto: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Não foi possível dimensionar ou copiar a imagem da capa!</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programa não encontrado: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>O compilador de livros parou inesperadamente: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Não foi possível salvar o arquivo no local especificado. Salvo em %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>O compilador de livros terminou sem gravar o livro %1.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>O livro foi salvo em %1.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Arquivo CSS somente leitura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>O arquivo está inacessível ou não existe!</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Página-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>Falha ao gravar a folha de estilo do livro %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVISO: resolução original inválida</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>Não foi possível salvar o livro</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>Falha ao salvar %1</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>Falha ao salvar o sumário %1</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>Falha ao copiar a fonte %1</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>Falha ao gravar a folha de estilo das fontes %1</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>Não foi possível renomear os arquivos das páginas; o livro não foi salvo.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>Arquivo muito grande: %1 (arquivos de página acima de %2 MB não são abertos)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Falha ao carregar %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Falha ao dimensionar a imagem</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Falha ao salvar a miniatura dimensionada de %1</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Não é possível ler a imagem %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Falha ao salvar a imagem real %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Falha ao salvar a imagem dimensionada %1</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>Não foi possível mover o texto das páginas: o editor de páginas não está disponível.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>A movimentação do conteúdo das páginas parou na página %1: não foi possível carregar a página.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>A movimentação do conteúdo das páginas parou na página %1: não foi possível alterar a página.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>As páginas cujo conteúdo já havia sido movido foram restauradas como estavam.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Falta o conteúdo da miniatura</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Falha ao obter a miniatura </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Falha ao dimensionar a miniatura</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>Não foi possível copiar o arquivo de imagem para o livro %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>O arquivo de imagem não existe %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>A imagem de página %1 não está dentro da pasta do livro</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Falha ao extrair as imagens do PDF</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Falha ao salvar a página %1</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>Falha ao gravar a folha de estilo da página %1</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>O Pellix Previewer não foi encontrado no seu computador. Se precisar instalá-lo, visite </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Se o Pellix Previewer estiver instalado, especifique o local dele com o comando Preferências e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>O Pellix Previewer não foi encontrado no seu computador.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Se o Pellix Previewer estiver instalado, especifique o local dele com o comando Preferências e tente novamente.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Aguarde. Uma imagem ainda está sendo processada.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Falha ao extrair as imagens do TIFF</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Há uma atualização do %1 disponível.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Deseja instalar esta atualização? Você será solicitado a salvar os livros abertos.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Página lado a lado ou dupla correspondente não encontrada. Revertendo [ %1 ] para página simples.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Novo estilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Exclui o item atual</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra de ferramentas de propriedades</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Novo estilo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>Família da fonte</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaçamento entre letras</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra de ferramentas de rich text</translation>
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
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Inserir imagens</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Arquivos de imagem (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Digite a palavra-chave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nome da categoria</translation>
    </message>
    <message>
        <source>Pellix Previewer</source>
        <translation>Pellix Previewer</translation>
    </message>
    <message>
        <source>Pellix Previewer (Pellix*Previewer)</source>
        <translation>Pellix Previewer (Pellix*Previewer)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Editar visualização de quadro</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Resultado da detecção de texto</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Gerar pop-up automaticamente</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Introdução</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Não foi possível localizar o arquivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Não foi possível obter as informações do arquivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Não foi possível abrir o arquivo: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Não foi possível gravar o arquivo: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 se expande para mais de %2 bytes; a extração parou em %3</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Erro ao fechar o arquivo: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 se expande para %2 bytes, mais que os %3 permitidos; não foi extraído</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Não foi possível criar o diretório %1 em %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Não foi possível criar o diretório: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Falha ao extrair o arquivo %1!</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Resultados da validação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Abrir um livro existente...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Criar um novo livro infantil...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Criar uma nova história em quadrinhos...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Tem certeza de que deseja cancelar?</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
