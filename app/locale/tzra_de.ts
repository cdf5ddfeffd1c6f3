<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Aus Revision: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Hinweis:&lt;/span&gt; Die folgenden Seiten werden neu angeordnet. Dies ist nicht umkehrbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Am Anfang des Buches</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Am Ende des Buches</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Vor Seite</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Nach Seite</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Zwischen den Hälften von Seite</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Leere Seite hinzufügen</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Ihr Buch enthält nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Buch öffnen</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>OPF-Dateien (*.opf);;PEBO-Dateien (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Wenn Sie Änderungen an Ihrem Buch auf diesem Computer gespeichert haben, öffnen Sie bitte die OPF-Datei.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Ein Zeichen, das Sie im Pfad eingegeben haben, wird nicht unterstützt. Bitte verzichten Sie auf Satzzeichen und andere Sonderzeichen.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Buchtyp wählen</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 hat ein unbekanntes Format und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Kinderbuch</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Dieses Buch kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Dieses Buch kann nicht geöffnet werden. Es wurde nicht mit %1 erstellt.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Der Arbeitsspeicher Ihres Computers wird knapp.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Bitte schließen Sie andere Anwendungen oder erweitern Sie den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Ihr Buch überschreitet die maximale Buchgröße von 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Bitte entfernen Sie Seiten oder verkleinern Sie Bilder, um Ihr Buch weiter erstellen zu können.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Zur Veröffentlichung speichern</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>E-Books (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Das Buch konnte nicht gespeichert werden und wurde daher nicht erstellt.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Bitte warten. Ihr Buch wird erstellt.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Buch wird validiert ...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>den Pellix-Anbieterdienst</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Bei Pellix veröffentlichen:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Veröffentlichen Sie Ihr Buch mit %1, dem Self-Publishing-Dienst von Pellix, in drei einfachen Schritten:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Melden Sie sich bei QRN an, oder legen Sie ein Konto an, falls Sie noch keines haben.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Legen Sie einen neuen Titel an, geben Sie seine Details ein (Titel, Autor, Alters- und Klassenstufe, Cover und Vertriebsgebiete) und veröffentlichen Sie ihn.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Erreichen Sie mehr Leser mit den Marketing-Werkzeugen von QRN und seinem Partnerprogramm.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Verlage, die bereits mit Pellix zusammenarbeiten, sollten stattdessen %1 nutzen.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Ihr Buch konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>Ihr Buch konnte nicht gespeichert werden. Diese Dateien konnten nicht geschrieben werden:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Unbekannter Fehler beim Festlegen des Ordnerpfads: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Zugriff verweigert auf %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Bitte geben Sie einen leeren Ordner an.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Ein Zeichen, das Sie im Pfad eingegeben haben, wird nicht unterstützt. Bitte verzichten Sie auf Satzzeichen und andere Sonderzeichen.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 muss vorhanden sein</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Seitenverwaltung</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Bucheinstellungen</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Symbolansicht</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Eigene Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Leere Seite hinzufügen...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Leere Seite hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Metadaten-Einstellungen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doppelseite</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Als Doppelseite festlegen</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Gegenüberliegende Seiten</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Als gegenüberliegende Seiten festlegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Alle als Doppelseite festlegen</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Alle als gegenüberliegende Seiten festlegen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Bilder werden aus %1 importiert &lt;br/&gt; Bitte warten, dies kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Seiten werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Ein oder mehrere Bilder wurden übersprungen, da sie beschädigt sein könnten:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Ein oder mehrere Bilder wurden übersprungen, da sie kleiner als %1x%2 sind: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Seiten werden hinzugefügt ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Bild %1 wird importiert ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Fehler beim Importieren des PDFs %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Fehler beim Importieren der TIFF-Datei %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Seiten werden verarbeitet...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Seite %1 von %2 wird verarbeitet: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Aufräumen...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Bilddatei ist nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Leere Seite wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Das Coverbild konnte nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Seite löschen und speichern</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Auswahl wird gelöscht und Buch aktualisiert...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Diese Dateien konnten nicht als Seiten hinzugefügt werden:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Die Datei ist durch ein Kennwort geschützt.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>Die Datei hat keine Seiten.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>Die Datei ist beschädigt oder keine PDF-Datei.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>Die Datei ist beschädigt oder keine TIFF-Datei.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>Es konnte keine Seite daraus entnommen werden.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Kinderbuch</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten und Einstellungen</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Ein Wechsel des Modus kann die Bildqualität verschlechtern. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>Seitenspezifisches CSS</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>Diese Stylesheets konnten nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Das ausgewählte PDF kann nicht importiert werden und ist möglicherweise beschädigt. Bitte wählen Sie ein anderes PDF.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Jetzt fügen Sie Cover und Seiten hinzu. Wählen Sie eine der folgenden Optionen:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Importieren Sie Ihr ganzes Buch samt Cover aus einem PDF.
Die erste Seite des PDFs wird zum Cover Ihres Buches.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>Importieren Sie das Cover aus einer eigenen Bilddatei.
 Danach können Sie Seiten hinzufügen.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Coverbild wählen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Ein neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Cover und Seiten hinzufügen</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Sie können jetzt Seiten zu Ihrem Buch hinzufügen. Seiten können aus Bilddateien oder aus einer PDF-Datei stammen. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIPP&lt;/b&gt;: Wenn Sie mehrere Bilder auswählen, werden sie alphabetisch nach Dateinamen hinzugefügt. Am besten nummerieren Sie Ihre Bilder fortlaufend (Bild 01, Bild 02 usw.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Buch aus PDF erstellen...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Coverbild wählen...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Coverbild ersetzen...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Coverbild wählen...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Bild konnte nicht gelesen werden - die ausgewählte Bilddatei ist möglicherweise beschädigt. Das Coverbild wurde nicht aktualisiert. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Cover: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Coverbild ersetzen...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>PDF wird verarbeitet ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Bilder werden aus %1 importiert &lt;br/&gt; Bitte warten, dies kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Ihr Buch kann nicht erstellt werden, da das ausgewählte PDF nur eine Seite hat. Klicken Sie auf OK, um die PDF-Seite als Cover Ihres Buches zu verwenden. Klicken Sie auf Abbrechen, um ein anderes PDF für Ihr Buch zu wählen.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Comic-Symbolleiste</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Diese Seite wurde nicht mit %1 erstellt, daher gehen beim Erkennen der Panels einige Informationen verloren. Ihr Bild bleibt erhalten.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Auf dieser Seite wurden bereits Panels erkannt.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Möchten Sie diese alle verwerfen?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panels werden erkannt...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Panels erkennen</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Panels automatisch erkennen</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Panels sortieren</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Tippziel ziehen</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Panelansicht automatisch anpassen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschaften ein-/ausblenden</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Panel bearbeiten</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Vergrößerungsfaktor festlegen</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Panel anzeigen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Comic importieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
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
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programm nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>Möchten Sie das wirklich entfernen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;: Ihre Datei wird nach dem Löschen der Seite gespeichert, und Sie können die Aktion nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Datei endgültig löschen</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>Die ausgewählte Seite besteht aus gegenüberliegenden Seiten mit zwei nebeneinander platzierten Seitenbildern. Möchten Sie beide Seiten löschen oder nur eine?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Beide Seiten</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Nur die linke Seite</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Nur die rechte Seite</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;:  Ihre Datei wird nach dem Löschen der Seite gespeichert, und Sie können die Aktion nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Seite löschen und speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;:  Wenn Sie eine Hälfte gegenüberliegender Seiten löschen, werden alle folgenden Seiten neu angeordnet. Sie können diese Aktion nicht rückgängig machen. Um die Seite wiederherzustellen, müssen Sie sie erneut importieren.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-Datei NICHT gefunden in %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>container.xml kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>EPUB-Datei kann nicht geöffnet werden. %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Fehler: %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Warnung: %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 ist auf %2 gesetzt</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Fehler: Kein Buch mit festem Layout</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Schriftverwaltung</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Ersatzschrift</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Liste der im Buch eingebetteten Schriften aktualisieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Steuerelemente der Schriftverwaltung</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Wie bisher</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Versuch, eine ungültige Schriftdatei hinzuzufügen: %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Schriftenliste wird aktualisiert...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>Die Schrift %1 konnte im Stylesheet %2 nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>Das Paket des Buches %1 konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Schrift verkleinern</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>Der XML-Text ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>Der XML-Text deklariert Entitäten, die nicht zulässig sind</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>Die XML-Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Wählen Sie ein Bild und klicken Sie auf die Schaltfläche „Ersetzen“, um das Bild zu ersetzen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Bildverwaltung</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Wählen Sie ein Bild und klicken Sie auf die Schaltfläche „Ersetzen“, um das Bild zu ersetzen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Nur Bilder im Ordner des Buches können ersetzt werden.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Ersatzbild wählen</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Bilder (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>Die gewählte Datei kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Dieses Bild hat eine zu hohe Auflösung. Verwenden Sie ein Bild mit einer Auflösung unter 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Dieses Bild hat ein anderes Seitenverhältnis als das Originalbild. Das kann zu Problemen führen. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>Die aktuelle Bilddatei kann nicht gesichert werden. Bild wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>Die aktuelle Bilddatei kann nicht entfernt werden. Bild wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>Die aktuelle Miniaturbilddatei kann nicht ersetzt werden. Bild wurde nicht entfernt.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Die ausgewählte Datei kann nicht an den neuen Ort kopiert werden. Bild wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>Das Originalbild konnte nicht zurückgelegt werden. Es liegt unter %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Über die Schaltfläche „Seiteneinstellungen“ können Sie Doppelseiten oder gegenüberliegende Seiten anlegen.</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Sie können jetzt Pellix-Panelansichten erstellen. Um eine Panelansicht hinzuzufügen, klicken Sie mit der rechten Maustaste auf ein Bild und wählen Sie </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Neues Pellix-Panel.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Ihre Seiten wurden erfolgreich importiert</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Um Ihr Buch mit Text-Pop-ups zu ergänzen, verwenden Sie die Schaltflächen &lt;b&gt;Pop-up hinzufügen&lt;/b&gt; und &lt;b&gt;Text hinzufügen&lt;/b&gt; in der Text-Symbolleiste.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Text zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up hinzufügen</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Pop-up zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Pop-up löschen</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Pop-up und Text löschen</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Text löschen</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Pop-up erstellen</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Text automatisch erkennen</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Text im Pop-up erkennen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bearbeiten</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Dadurch entsteht auf der Seite ein Feld, das Ihre Leser doppelt antippen, um ein Text-Pop-up zu öffnen. Das Pop-up enthält größeren Text, der sich auf kleineren Geräten leichter lesen lässt.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Um dem Pop-up Text hinzuzufügen, klicken Sie auf die Schaltfläche „Pop-up anzeigen“.</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>Kein Text erkannt.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Text wird erkannt...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Diese Seite kann nicht angezeigt werden. Ihre Datei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Ein neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Buchdetails angeben</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Geben Sie Details zu Ihrem Buch an:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Verlag:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>In welcher Sprache ist Ihr Buch?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Bitte Sprache des Buches wählen</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Wo möchten Sie Ihr Buch speichern?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Ordner für das Kinderbuch wählen</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>Die Sprache Ihres Buches bestimmt die Vorgaben für verschiedene Bucheinstellungen.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Ein eingegebenes Zeichen ist in einem Buchtitel nicht zulässig. Das Zeichen wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten und Einstellungen</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Buchdetails</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Ausrichtung und Layout</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Coverbild</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Zwei Bilder nebeneinander</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Jeweils ein Bild</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Ein neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Buchlayout wählen</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Ist Ihr Buch im Querformat oder im Hochformat?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Wie sollen die Seitenbilder auf einem Pellix erscheinen?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Soll Ihr erstes Seitenbild auf der rechten oder der linken Seite stehen?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Text zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up hinzufügen</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Pop-up zur Seite hinzufügen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Blocksatz</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Vergrößerungsstufe des Panels</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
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
        <translation>HTML-Vorschau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Comics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Gerätemodus</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Buchvorschau</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Datei-Symbolleiste</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Ansicht-Symbolleiste</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Neuer Comic...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>Über Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Buchvorschau erstellen...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Buchvorschau erstellen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Pellix-Panels auf allen Seiten erkennen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Seitenverwaltung</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Seitenverwaltung ein/aus</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Konsole ein/aus</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Zur Veröffentlichung speichern...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Zur Veröffentlichung speichern</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Buch schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Schrift hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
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
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Hochformatansicht</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Querformatansicht</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Nächstes Panel</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorheriges Panel</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML-Ansicht</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML-Ansicht ein-/ausblenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Neues Kinderbuch...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Neues Kinderbuch</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Nutzungsdaten senden</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Senden von Nutzungsdaten ein- und ausschalten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>Die Anwendung wurde bei der letzten Verwendung unerwartet beendet. 

 Möchten Sie den Fehlerbericht an Corvex senden?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - Absturzbericht</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Anwendung : %1 

1. Öffnen Sie bitte den Ort %2

2. Hängen Sie die Dateien %3 und %4 an

3. Fügen Sie bitte weitere Anmerkungen hinzu</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Feedback</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Anwendung : %1 

 Wir freuen uns immer über Ihr Feedback.

 Wenn Sie ein Problem mit der Anwendung melden, beschreiben Sie bitte die Schritte, die zu dem Problem geführt haben.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>Beim Erkennen der Panels werden alle vorhandenen Pellix-Panels im ganzen Buch entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panels werden erkannt...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>Das Benutzerhandbuch wurde in %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>Es wurde kein Programm zum Öffnen von PDF-Dateien gefunden. Das Benutzerhandbuch ist %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Manga-Symbolleiste</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadaten und Coverbild</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Coverbild *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Wo möchten Sie Ihr neues Buch speichern?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Speicherort *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Pellix-Panels</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Virtuelle Panels</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Bewegung virtueller Panels</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Ein neues Buch erstellen</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadaten und Einstellungen</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Ungültige Farbe!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Bitte geben Sie ein Coverbild an</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Autor ist erforderlich!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Titel ist erforderlich!</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Ordner für den Comic wählen</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Coverbild wählen</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML-Inhaltsverzeichnis wählen</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WARNUNG : Rahmenstile wirken nur auf Seiten, die mit %1 erstellt wurden</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Ein Coverbild ist erforderlich. Sie können das Coverbild später noch ändern.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Seiten hinzufügen</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF-Analysefehler: %1 in Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>%1 konnte nicht geöffnet werden. Keine gültige OPF-Datei gefunden.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Seiten-Symbolleiste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Seiteneigenschaft</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Bearbeiten, um den Seitennamen im NCX zu ändern</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Bearbeiten, um die Seitenreihenfolge zu ändern</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Auswählen, um die Seiteneigenschaften im Spine zu ändern</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardseite</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Gegenüberliegend links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Gegenüberliegend rechts</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doppelseite - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doppelseite - rechts</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Einstellungen der Panelerkennung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Bucheinstellung überschreiben</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Von der Panelerkennung ausnehmen</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Rand links:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Rand rechts</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Rand oben</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Rand unten</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Überlappende Rechtecke zusammenführen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Panelverwaltung</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Panel löschen</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle Panels löschen</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Steuerelemente der Panelverwaltung</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Panelansicht und Text löschen</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Panelnummer:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Panel löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Möchten Sie wirklich alle Panels löschen?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle Panels löschen</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welcher Sprache ist Ihr Buch?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Bitte Sprache des Buches wählen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Elsässisch</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretonisch</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Kornisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Friesisch</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Nordfriesisch</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Ostfriesisch</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzalisch</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Rätoromanisch</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Schottisch-Gälisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Möchten Sie eine Pellix-Panelansicht erstellen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Empfohlen) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Welche Ausrichtung hat Ihr Buch?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>In welche Richtung wird in Ihrem Buch geblättert?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Links nach rechts</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Rechts nach links</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Welche Seitengröße hat Ihr Buch (Originalauflösung)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Möchten Sie HD-Bilder hinzufügen? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Ja  (Diese Funktion erfordert mindestens 2 GB RAM)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Ein neues Buch erstellen</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Panelauswahl</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>Die Sprache Ihres Buches bestimmt die Vorgaben für verschiedene Bucheinstellungen.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Wählen Sie als Blätterrichtung „Links nach rechts“ oder „Rechts nach links“, je nachdem, in welche Richtung Ihre Leser blättern sollen.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Die Originalauflösung gibt die vollen Abmessungen des Bildes an. Die Vorgabewerte sind Breite: 1200 px, Höhe: 1920 px. &lt;br/&gt;Der höchste zulässige Wert für beide Angaben ist 1920 px. Sind Ihre Bilder breiter oder höher als 1920 px, geben Sie bitte verkleinerte Werte im richtigen Seitenverhältnis Ihrer Bilder ein. Pellix behält das Seitenverhältnis Ihres Buches anhand der eingegebenen Werte bei.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Damit können Sie beim Hinzufügen von Seiten zu Ihrem Pellix-Buch HD-Bilder verwenden. Diese Funktion erfordert mindestens 2 GB RAM</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Comics und Mangas beginnen beide hier: „Ja“ ergibt einen Comic, „Nein“ einen Manga.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Panelansicht:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Aktiver Bereich:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Panel-Symbolleiste</translation>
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
        <translation>Breite (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>Höhe (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Fehler: Quelle nicht gefunden in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Fehler: Quelle nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Pebo wird geöffnet: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Das Coverbild konnte nicht skaliert oder kopiert werden!</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programm nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>Der Buch-Compiler wurde unerwartet beendet: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Die Datei konnte nicht am angegebenen Ort gespeichert werden. Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>Der Buch-Compiler wurde beendet, ohne das Buch %1 zu schreiben.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>Das Buch wurde unter %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Schreibgeschützte CSS-Datei!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Datei nicht zugänglich oder nicht vorhanden!</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Seite-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>Das Stylesheet des Buches %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WARNUNG: Ungültige Originalauflösung</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>Das Buch konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>Das Inhaltsverzeichnis %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>Schrift %1 konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>Das Schrift-Stylesheet %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>Die Seitendateien konnten nicht umbenannt werden; das Buch wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>Datei zu groß: %1 (Seitendateien über %2 MB werden nicht geöffnet)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Laden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Skalieren des Bildes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Skaliertes Miniaturbild von %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Originalbild %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Skaliertes Bild %1 konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>Der Text auf den Seiten konnte nicht verschoben werden: Der Seiteneditor ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>Das Verschieben der Seiteninhalte wurde bei Seite %1 abgebrochen: Die Seite konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>Das Verschieben der Seiteninhalte wurde bei Seite %1 abgebrochen: Die Seite konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>Die Seiten, deren Inhalt bereits verschoben war, wurden wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Inhalt für das Miniaturbild fehlt</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Miniaturbild konnte nicht abgerufen werden </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Skalieren des Miniaturbilds fehlgeschlagen</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>Bilddatei konnte nicht in das Buch kopiert werden: %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Bilddatei ist nicht vorhanden: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>Das Seitenbild %1 liegt nicht im Ordner des Buches</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Extrahieren der PDF-Bilder fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Seite %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>Das Seiten-Stylesheet %1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>Pellix Previewer wurde auf Ihrem Computer nicht gefunden. Zum Installieren besuchen Sie bitte </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Wenn Pellix Previewer installiert ist, geben Sie seinen Speicherort über den Befehl „Voreinstellungen“ an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>Pellix Previewer wurde auf Ihrem Computer nicht gefunden.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Wenn Pellix Previewer installiert ist, geben Sie seinen Speicherort über den Befehl „Voreinstellungen“ an und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Bitte warten. Ein Bild wird noch verarbeitet.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Extrahieren der TIFF-Bilder fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Für %1 ist ein Update verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Möchten Sie dieses Update installieren? Sie werden aufgefordert, Ihre geöffneten Bücher zu speichern.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Zugehörige gegenüberliegende Seite oder Doppelseite nicht gefunden. [ %1 ] wird wieder zur Einzelseite.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>+ Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>+ Stil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Löscht das aktuelle Element</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Eigenschaften-Symbolleiste</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Textformat-Symbolleiste</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Bilder einfügen</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Bilddateien (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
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
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Panelansicht bearbeiten</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Ergebnis der Texterkennung</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Pop-up automatisch erstellen</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Ein neues Kinderbuch erstellen</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Dateiinformationen nicht abrufbar: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 wird entpackt größer als %2 Bytes; Entpacken bei %3 abgebrochen</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Fehler beim Schließen der Datei: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 wird entpackt %2 Bytes groß, mehr als die erlaubten %3; die Datei wurde nicht entpackt</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Verzeichnis %1 kann unter %2 nicht erstellt werden</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Verzeichnis kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Entpacken der Datei %1 fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Validierungsergebnisse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Vorhandenes Buch öffnen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Neues Kinderbuch erstellen...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Neuen Comic erstellen...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Möchten Sie wirklich abbrechen?</translation>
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
