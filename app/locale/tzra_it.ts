<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisione: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nota:&lt;/span&gt; le pagine successive verranno riordinate. L&apos;azione non può essere annullata.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>All&apos;inizio del libro</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Alla fine del libro</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Prima della pagina</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Dopo la pagina</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Tra le due metà della pagina</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Aggiungi una pagina vuota</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Il libro contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Apri libro</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>File OPF (*.opf);;File PEBO (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Se sono state salvate modifiche al libro su questo computer, aprire il file OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Apertura di %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un carattere digitato nel percorso non è supportato. Evitare la punteggiatura e altri caratteri speciali.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Scegli il tipo di libro</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 è in un formato sconosciuto e non può essere aperto.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Libro per bambini</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Impossibile aprire il libro</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Impossibile aprire il libro. Non è stato creato con %1.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>La memoria del computer sta per esaurirsi.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Chiudere altre applicazioni o aumentare la memoria del sistema.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Il libro supera la dimensione massima di 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Rimuovere alcune pagine o ridurre le dimensioni delle immagini per continuare a creare il libro.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salva per la pubblicazione</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>eBook (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Impossibile salvare il libro, quindi non è stato creato.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Attendere. Creazione del libro in corso.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Convalida del libro ...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>il servizio fornitori Pellix</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Pubblica su Pellix:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Con %1, il servizio di self-publishing di Pellix, il libro si pubblica in tre semplici passaggi:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Accedere a QRN o creare un account, se non se ne ha ancora uno.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Aggiungere un nuovo titolo, inserirne i dettagli (titolo, autore, età e classe, copertina e territori di vendita) e pubblicarlo.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Raggiungere più lettori con gli strumenti di marketing di QRN e il suo programma di adesione.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Gli editori che già collaborano con Pellix devono invece usare %1.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Impossibile salvare il libro.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>Impossibile salvare il libro. Non è stato possibile scrivere questi file:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Errore sconosciuto durante l&apos;impostazione del percorso della cartella: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Accesso negato a %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Specificare una cartella vuota.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un carattere digitato nel percorso non è supportato. Evitare la punteggiatura e altri caratteri speciali.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 deve esistere</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gestione pagine</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Impostazioni libro</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Impostazioni pagina</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vista icone</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Aggiungi pagine personalizzate</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Aggiungi pagina vuota...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Aggiungi pagina vuota</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Impostazioni metadati</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doppia pagina</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Imposta doppia pagina</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Pagine affiancate</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Imposta pagine affiancate</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Imposta tutte come doppia pagina</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Imposta tutte come affiancate</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importazione delle immagini da %1 &lt;br/&gt; Attendere, l&apos;operazione può richiedere qualche istante...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Aggiunta delle pagine...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Una o più immagini sono state ignorate perché potrebbero essere danneggiate:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Una o più immagini sono state ignorate perché più piccole di %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Aggiunta delle pagine ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importazione dell&apos;immagine %1 ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Errore durante l&apos;importazione del PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Errore durante l&apos;importazione del TIFF %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Elaborazione delle pagine...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Elaborazione della pagina %1 di %2: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Il file immagine non esiste: %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Aggiunta della pagina vuota...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Impossibile copiare l&apos;immagine di copertina!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Elimina pagina e salva</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Eliminazione della selezione e aggiornamento del libro...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Non è stato possibile aggiungere questi file come pagine:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>È protetto da password.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>Non contiene pagine.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>È danneggiato o non è un file PDF.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>È danneggiato o non è un file TIFF.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>Non è stato possibile estrarne alcuna pagina.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Per bambini</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Il cambio di modalità può peggiorare la qualità delle immagini. Continuare?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS specifico della pagina</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>Impossibile salvare questi fogli di stile:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Il PDF selezionato non può essere importato e potrebbe essere danneggiato. Selezionare un altro PDF.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Ora è il momento di aggiungere copertina e pagine. Selezionare una delle opzioni seguenti:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Importa l&apos;intero libro, copertina compresa, da un PDF.
La prima pagina del PDF diventerà la copertina del libro.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>Importa la copertina da un file immagine separato.
 In seguito sarà possibile aggiungere le pagine.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Scegli immagine di copertina...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Creare un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Aggiungete copertina e pagine</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Ora è possibile aggiungere pagine al libro. Le pagine possono provenire da file immagine o da un file PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;SUGGERIMENTO&lt;/b&gt;: se si selezionano più immagini, vengono aggiunte in ordine alfabetico per nome di file. Per risultati ottimali, numerare le immagini in sequenza (immagine 01, immagine 02 e così via).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Crea libro da PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Scegli immagine di copertina...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Sostituisci immagine di copertina...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Scegli immagine di copertina...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Impossibile leggere l&apos;immagine - il file selezionato potrebbe essere danneggiato. L&apos;immagine di copertina non è stata aggiornata. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Copertina: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Sostituisci immagine di copertina...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>Elaborazione del PDF ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importazione delle immagini da %1 &lt;br/&gt; Attendere, l&apos;operazione può richiedere qualche istante...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Impossibile creare il libro perché il PDF selezionato ha una sola pagina. Fare clic su OK per usare la pagina del PDF come copertina del libro. Fare clic su Annulla per scegliere un altro PDF per il libro.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra fumetti</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Questa pagina non è stata creata con %1, quindi il rilevamento delle vignette comporterà la perdita di alcune informazioni. L&apos;immagine verrà conservata.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Le vignette di questa pagina sono già state rilevate.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Scartarle tutte?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Rilevamento delle vignette...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Rileva vignette</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Rileva vignette automaticamente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordina vignette</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Trascina area di tocco</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Adattamento automatico vista vignetta</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostra/nascondi proprietà</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Modifica vignetta</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Imposta fattore di ingrandimento</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostra vignetta</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importa fumetto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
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
        <translation>Ulteriori informazioni</translation>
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
        <translation>Programma non trovato: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>Rimuovere?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;: il file verrà salvato dopo l&apos;eliminazione della pagina e l&apos;azione non potrà essere annullata.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Elimina definitivamente il file</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>La pagina selezionata è formata da pagine affiancate, con due immagini di pagina una accanto all&apos;altra. Eliminare entrambi i lati o uno solo?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Entrambi i lati</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Solo il lato sinistro</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Solo il lato destro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  il file verrà salvato dopo l&apos;eliminazione della pagina e l&apos;azione non potrà essere annullata.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Elimina pagina e salva</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  quando si elimina un lato di pagine affiancate, tutte le pagine successive vengono riordinate. Questa azione non può essere annullata. Per recuperare la pagina sarà necessario importarla di nuovo.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>File OPF NON trovato in %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Impossibile aprire container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Impossibile aprire il file EPUB. %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Errore: %1 non trovato!</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Avviso: %1 non trovato!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 è impostato su %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Errore: non è un libro a layout fisso</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestione caratteri</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Alternativo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Aggiorna l&apos;elenco dei caratteri incorporati nel libro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica le modifiche</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controlli di Gestione caratteri</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentativo di aggiungere un file di carattere non valido: %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Aggiornamento dell&apos;elenco dei caratteri...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>Impossibile sostituire il carattere %1 nel foglio di stile %2</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>Impossibile salvare il pacchetto del libro %1</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumenta dimensione carattere</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Riduci dimensione carattere</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>Il testo XML supera %1 byte</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>Il testo XML dichiara entità, che non sono accettate</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>Gli elementi XML sono annidati oltre %1 livelli</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Selezionare un&apos;immagine e fare clic sul pulsante Sostituisci per sostituirla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Gestione immagini</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Selezionare un&apos;immagine e fare clic sul pulsante Sostituisci per sostituirla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sostituisci immagine</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Si possono sostituire solo le immagini che si trovano nella cartella del libro.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Scegli l&apos;immagine sostitutiva</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Immagini (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>Il file scelto non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>La risoluzione di questa immagine è troppo alta. Provare con un&apos;immagine di risoluzione inferiore a 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Questa immagine ha proporzioni diverse da quelle dell&apos;immagine originale. Potrebbe causare problemi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>Impossibile eseguire il backup del file immagine corrente. Sostituzione dell&apos;immagine non riuscita.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>Impossibile rimuovere il file immagine corrente. Sostituzione dell&apos;immagine non riuscita.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>Impossibile sostituire la miniatura dell&apos;immagine corrente. Rimozione dell&apos;immagine non riuscita.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Impossibile copiare il file selezionato nella nuova posizione. Sostituzione dell&apos;immagine non riuscita.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>Impossibile ripristinare l&apos;immagine originale. È conservata in %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>È possibile creare doppie pagine o pagine affiancate con il pulsante Impostazioni pagina.</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Ora è possibile creare viste vignette Pellix. Per aggiungere una vista vignetta, fare clic con il pulsante destro su un&apos;immagine e scegliere </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Nuova vignetta Pellix.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Le pagine sono state importate correttamente</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Per arricchire il libro con pop-up di testo, usare i pulsanti &lt;b&gt;Aggiungi pop-up&lt;/b&gt; e &lt;b&gt;Aggiungi testo&lt;/b&gt; della barra Testo.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Aggiungi testo alla pagina</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Aggiungi pop-up</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Aggiungi pop-up alla pagina</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Elimina pop-up</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Elimina pop-up e testo</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Elimina testo</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Crea pop-up</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Rileva testo automaticamente</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Rileva il testo nel pop-up</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifica CSS</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Crea sulla pagina una casella che i lettori toccano due volte per aprire un pop-up di testo. Il pop-up mostra il testo più grande, per una lettura più facile sui dispositivi piccoli.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Per aggiungere testo al pop-up, fare clic sul pulsante Visualizza pop-up.</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>Nessun testo rilevato.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Rilevamento del testo...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Impossibile mostrare questa pagina. Il suo file resta invariato.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Creare un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Inserite i dettagli del libro</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Dettagli del libro:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obbligatorio</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editore:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>In quale lingua è scritto il libro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selezionare la lingua del libro</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Dove salvare il libro?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Seleziona la cartella del libro per bambini</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La lingua del libro determina i valori predefiniti di diverse impostazioni del libro.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Un carattere digitato non è consentito nel titolo di un libro. Il carattere è stato rimosso.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Dettagli del libro</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientamento e layout</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Immagine di copertina</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Due immagini affiancate</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Un&apos;immagine alla volta</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Creare un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Scegliete il layout del libro</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Il libro ha orientamento orizzontale o verticale?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Come visualizzare le immagini delle pagine su un Pellix?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>La prima immagine di pagina va sul lato destro o sul lato sinistro?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Aggiungi testo alla pagina</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Aggiungi pop-up</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Aggiungi pop-up alla pagina</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Giustifica</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Livello di ingrandimento della vignetta</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Progettazione</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Anteprima HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Fumetti</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modalità dispositivo</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Anteprima libro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra File</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra Visualizza</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nuovo fumetto...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>Informazioni su Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Apri ...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Crea anteprima libro...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Crea anteprima libro</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Rileva vignette Pellix in tutte le pagine</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gestione pagine</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostra/nascondi Gestione pagine</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostra/nascondi console</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Salva per la pubblicazione...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salva per la pubblicazione</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Chiudi libro</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Aggiungi carattere</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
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
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vista verticale</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vista orizzontale</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Vignetta successiva</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vignetta precedente</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vista HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostra/nascondi vista HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostra/nascondi anteprima</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nuovo libro per bambini...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Invia statistiche di utilizzo</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Attiva o disattiva l&apos;invio delle statistiche di utilizzo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>L&apos;ultima volta l&apos;applicazione si è chiusa in modo imprevisto. 

 Inviare la segnalazione dell&apos;errore a Corvex?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - Segnalazione arresto anomalo</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Applicazione : %1 

1. Aprire il percorso %2

2. Allegare i file %3 e %4

3. Aggiungere eventuali altri commenti</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Feedback</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Applicazione : %1 

 Ogni feedback è sempre gradito.

 Per segnalare un problema dell&apos;applicazione, descrivere i passaggi eseguiti quando si è verificato.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>Il rilevamento delle vignette rimuoverà tutte le vignette Pellix presenti nel libro. Procedere?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Rilevamento delle vignette...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>Impossibile trovare la guida per l&apos;utente in %1.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>Non è stato trovato alcun programma per aprire i file PDF. La guida per l&apos;utente è %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadati e immagine di copertina</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titolo *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autore *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Copertina *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Dove salvare il nuovo libro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Percorso *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Sommario HTML</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Vignette Pellix</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Spessore bordo</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore bordo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Vignette virtuali</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Spostamento vignette virtuali</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Creare un nuovo libro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadati e impostazioni</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Colore non valido!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Specificare un&apos;immagine di copertina</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>L&apos;autore è obbligatorio!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Il titolo è obbligatorio!</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Seleziona la cartella del fumetto</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Scegli immagine di copertina</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Scegli sommario HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVVISO : gli stili dei bordi funzionano solo con le pagine create con %1</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>È necessaria un&apos;immagine di copertina. Se si preferisce, sarà possibile cambiarla in seguito.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Aggiungi pagine</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Errore di analisi OPF: %1 alla riga %2, colonna %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Impossibile aprire %1. Nessun OPF valido trovato.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Proprietà pagina</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Modificare per cambiare il nome della pagina nell&apos;NCX</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Modificare per cambiare l&apos;ordine delle pagine</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selezionare per cambiare le proprietà della pagina nello Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Pagina normale</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Affiancata sinistra</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Affiancata destra</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppia pagina - sinistra</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppia pagina - destra</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Impostazioni rilevamento vignette</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Ignora l&apos;impostazione del libro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Escludi dal rilevamento vignette</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margine sinistro:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margine destro</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Unisci rettangoli sovrapposti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gestione vignette</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Elimina vignetta</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Elimina tutte le vignette</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controlli di Gestione vignette</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Elimina vista vignetta e testo</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Numero vignetta:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Elimina vignetta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Eliminare tutte le vignette?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Elimina tutte le vignette</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In quale lingua è scritto il libro?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selezionare la lingua del libro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaziano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norvegese bokmål</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretone</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisone</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frisone settentrionale</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frisone orientale</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandese</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lussemburghese</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norvegese nynorsk</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzale</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romancio</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaelico scozzese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallese</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Creare una vista vignette Pellix?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Consigliato) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Qual è l&apos;orientamento del libro?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>In quale direzione si sfogliano le pagine del libro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Qual è la dimensione di pagina del libro (risoluzione originale)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>l:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Aggiungere immagini HD? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Sì  (questa funzione richiede almeno 2 GB di RAM)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Creare un nuovo libro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Scelta delle vignette</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La lingua del libro determina i valori predefiniti di diverse impostazioni del libro.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Come direzione di sfogliatura, scegliere Da sinistra a destra o Da destra a sinistra in base al verso in cui i lettori devono girare le pagine.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La risoluzione originale corrisponde alle dimensioni complete dell&apos;immagine. I valori predefiniti sono larghezza: 1200 px, altezza: 1920 px. &lt;br/&gt;Il valore massimo consentito per entrambe è 1920 px. Se le immagini sono più larghe o più alte di 1920 px, inserire valori ridotti che rispettino le proporzioni delle immagini. Pellix manterrà le proporzioni del libro in base ai valori inseriti.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Consente di usare immagini HD quando si aggiungono pagine al libro Pellix. Questa funzione richiede almeno 2 GB di RAM</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Fumetti e manga iniziano entrambi qui: «Sì» crea un fumetto, «No» un manga.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vista vignetta:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Area attiva:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra vignette</translation>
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
        <translation>larghezza (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>altezza (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Errore interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Errore: origine non trovata in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Errore: origine non trovata!</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Apertura del Pebo: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo aperto: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Impossibile ridimensionare o copiare l&apos;immagine di copertina!</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programma non trovato: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>Il compilatore del libro si è arrestato in modo imprevisto: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Impossibile salvare il file nel percorso specificato. Salvato in %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>Il compilatore del libro è terminato senza scrivere il libro %1.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>Il libro è stato salvato in %1.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>File CSS di sola lettura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>File non accessibile o inesistente!</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Pagina-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>Impossibile scrivere il foglio di stile del libro %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVVISO: risoluzione originale non valida</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>Impossibile salvare il libro</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>Impossibile salvare il sommario %1</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>Impossibile copiare il carattere %1</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>Impossibile scrivere il foglio di stile dei caratteri %1</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>Impossibile rinominare i file delle pagine; il libro non è stato salvato.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>File troppo grande: %1 (i file di pagina oltre %2 MB non vengono aperti)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Caricamento di %1 non riuscito</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Ridimensionamento dell&apos;immagine non riuscito</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Impossibile salvare la miniatura ridimensionata di %1</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Impossibile salvare l&apos;immagine originale %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Impossibile salvare l&apos;immagine ridimensionata %1</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>Impossibile spostare il testo delle pagine: l&apos;editor di pagina non è disponibile.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>Lo spostamento del contenuto si è interrotto alla pagina %1: impossibile caricare la pagina.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>Lo spostamento del contenuto si è interrotto alla pagina %1: impossibile modificare la pagina.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>Le pagine il cui contenuto era già stato spostato sono state ripristinate.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Contenuto della miniatura mancante</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Impossibile ottenere la miniatura </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Ridimensionamento della miniatura non riuscito</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>Impossibile copiare il file immagine nel libro: %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Il file immagine non esiste: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>L&apos;immagine di pagina %1 non si trova nella cartella del libro</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Estrazione delle immagini dal PDF non riuscita</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Impossibile salvare la pagina %1</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>Impossibile scrivere il foglio di stile della pagina %1</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>Pellix Previewer non è stato trovato sul computer. Per installarlo, visitare </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Se Pellix Previewer è installato, specificarne il percorso con il comando Preferenze e riprovare.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>Pellix Previewer non è stato trovato sul computer.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Se Pellix Previewer è installato, specificarne il percorso con il comando Preferenze e riprovare.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Attendere. Un&apos;immagine è ancora in elaborazione.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Estrazione delle immagini dal TIFF non riuscita</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>È disponibile un aggiornamento di %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Installare l&apos;aggiornamento? Verrà chiesto di salvare i libri aperti.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Pagina affiancata o doppia corrispondente non trovata. [ %1 ] torna a essere una pagina singola.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>+ Classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>+ Stile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Elimina l&apos;elemento corrente</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra proprietà</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classi</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nuova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuovo stile</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>Famiglia di caratteri</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altezza riga</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Spaziatura lettere</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra testo formattato</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Inserisci immagini</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>File immagine (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Inserire una parola chiave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nome categoria</translation>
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
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Modifica vista vignetta</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Risultato del rilevamento del testo</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Genera pop-up</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Creare un nuovo libro per bambini</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Per iniziare</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Impossibile trovare il file: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Impossibile ottenere le informazioni sul file: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Impossibile aprire il file: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Impossibile scrivere il file: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 decompresso supera %2 byte; estrazione interrotta a %3</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Errore durante la chiusura del file: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 decompresso occupa %2 byte, più dei %3 consentiti; non è stato estratto</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Impossibile creare la cartella %1 in %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Impossibile creare la cartella: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Estrazione del file %1 non riuscita!</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Risultati della convalida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Apri un libro esistente...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Crea un nuovo libro per bambini...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Crea un nuovo fumetto...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Annullare?</translation>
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
