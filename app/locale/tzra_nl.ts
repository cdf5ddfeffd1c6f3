<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisie: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Pagina toevoegen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Opmerking:&lt;/span&gt; de volgende pagina&apos;s worden opnieuw geordend. U kunt dit niet ongedaan maken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Aan het begin van het boek</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Aan het einde van het boek</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Voor pagina</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Na pagina</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Tussen de twee helften van pagina</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Een lege pagina toevoegen</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Uw boek bevat niet-opgeslagen wijzigingen.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Boek openen</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>OPF-bestanden (*.opf);;PEBO-bestanden (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Als u wijzigingen in uw boek op deze computer hebt opgeslagen, opent u het OPF-bestand.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 openen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Een teken dat u in het pad hebt getypt, wordt niet ondersteund. Gebruik geen leestekens of andere speciale tekens.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Boektype kiezen</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 heeft een onbekende indeling en kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Kinderboek</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Kan %1 niet openen.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Kan dit boek niet openen</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Kan dit boek niet openen. Het is niet met %1 gemaakt.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Het geheugen van uw computer raakt op.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Sluit andere toepassingen of breid het systeemgeheugen uit.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Uw boek is groter dan de maximale boekgrootte van 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Verwijder pagina&apos;s of verklein afbeeldingen om verder te gaan met het bouwen van uw boek.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Opslaan voor publicatie</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>E-books (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Het boek kon niet worden opgeslagen en is daarom niet gebouwd.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Even geduld. Uw boek wordt gebouwd.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validatie</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Boek valideren ...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>de Pellix-leveranciersdienst</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publiceren bij Pellix:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Gebruik %1, de selfpublishingdienst van Pellix, om uw boek in drie eenvoudige stappen te publiceren:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Meld u aan bij QRN of maak een account als u er nog geen hebt.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Voeg een nieuwe titel toe, vul de gegevens in (titel, auteur, leeftijd en leerjaar, omslag en verkoopgebieden) en publiceer de titel.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Bereik meer lezers met de marketingtools van QRN en het bijbehorende deelnameprogramma.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Uitgevers die al met Pellix samenwerken, gebruiken in plaats daarvan %1.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Uw boek kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>Uw boek kon niet worden opgeslagen. Deze bestanden konden niet worden geschreven:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Onbekende fout bij het instellen van het mappad: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Geen toegang tot %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Geef een lege map op.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Een teken dat u in het pad hebt getypt, wordt niet ondersteund. Gebruik geen leestekens of andere speciale tekens.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 moet bestaan</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Paginabeheer</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Boekinstellingen</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Pagina-instellingen</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Pictogramweergave</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Aangepaste pagina&apos;s toevoegen</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Lege pagina toevoegen...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Lege pagina toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metagegevens</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Instellingen metagegevens</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen paneeldetectie</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Dubbele pagina</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Als dubbele pagina instellen</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Tegenover elkaar liggende pagina&apos;s</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Als tegenover elkaar liggend instellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Alle als dubbele pagina instellen</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Alle als tegenover elkaar liggend instellen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Afbeeldingen importeren uit %1 &lt;br/&gt; Even geduld, dit kan even duren...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Pagina&apos;s toevoegen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Een of meer afbeeldingen zijn overgeslagen omdat ze mogelijk beschadigd zijn:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Een of meer afbeeldingen zijn overgeslagen omdat ze kleiner zijn dan %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Pagina&apos;s toevoegen ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Afbeelding %1 importeren ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Fout bij het importeren van pdf %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Fout bij het importeren van TIFF %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Pagina&apos;s verwerken...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Pagina %1 van %2 verwerken: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Opruimen...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Afbeeldingsbestand bestaat niet: %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Lege pagina toevoegen...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Omslagafbeelding kon niet worden gekopieerd!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Pagina verwijderen en opslaan</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Selectie verwijderen en boek bijwerken...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Deze bestanden konden niet als pagina&apos;s worden toegevoegd:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Het bestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>Het bestand heeft geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>Het bestand is beschadigd of is geen PDF-bestand.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>Het bestand is beschadigd of is geen TIFF-bestand.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>Er kon geen pagina uit worden gehaald.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Kinderboek</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelen</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metagegevens</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Als u de modus wijzigt, kan de kwaliteit van de afbeeldingen afnemen. Wilt u doorgaan?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>Paginaspecifieke CSS</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>Deze stijlbladen konden niet worden opgeslagen:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>De geselecteerde pdf kan niet worden geïmporteerd en is mogelijk beschadigd. Selecteer een andere pdf.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Tijd om de omslag en pagina&apos;s toe te voegen. Selecteer een van de volgende opties:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Uw hele boek, inclusief omslag, uit een pdf importeren.
De eerste pagina van de pdf wordt de omslag van uw boek.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>De omslag uit een apart afbeeldingsbestand importeren.
 Daarna kunt u pagina&apos;s gaan toevoegen.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Omslagafbeelding kiezen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Voeg de omslag en pagina&apos;s toe</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;U kunt nu pagina&apos;s aan uw boek toevoegen. Pagina&apos;s kunnen uit afbeeldingsbestanden of uit een pdf-bestand komen. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: als u meerdere afbeeldingen selecteert, worden ze in alfabetische volgorde van bestandsnaam toegevoegd. Nummer uw afbeeldingen voor het beste resultaat opeenvolgend (afbeelding 01, afbeelding 02 enz.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Boek maken uit pdf...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Omslagafbeelding kiezen...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Omslagafbeelding vervangen...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Omslagafbeelding kiezen...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Kan afbeelding niet lezen - het geselecteerde afbeeldingsbestand is mogelijk beschadigd. De omslagafbeelding is niet bijgewerkt. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Omslag: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Omslagafbeelding vervangen...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>Pdf verwerken ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Afbeeldingen importeren uit %1 &lt;br/&gt; Even geduld, dit kan even duren...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Kan uw boek niet maken, omdat de geselecteerde pdf maar één pagina heeft. Klik op OK als u de pdf-pagina als omslag van uw boek wilt gebruiken. Klik op Annuleren als u een andere pdf voor uw boek wilt kiezen.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Werkbalk Strip</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Deze pagina is niet met %1 gemaakt, dus bij het detecteren van panelen gaat er informatie verloren. Uw afbeelding blijft behouden.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Op deze pagina zijn de panelen al gedetecteerd.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Wilt u deze allemaal verwijderen?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panelen detecteren...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Panelen detecteren</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Panelen automatisch detecteren</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen paneeldetectie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Panelen sorteren</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Tikdoel slepen</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Paneelweergave automatisch aanpassen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Eigenschappen tonen/verbergen</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Paneel bewerken</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Vergrotingsfactor instellen</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Paneel tonen</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Strip importeren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Pagina verwijderen</translation>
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
        <translation>Meer informatie</translation>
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
        <translation>Programma niet gevonden: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>Weet u zeker dat u dit wilt verwijderen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Opmerking&lt;/b&gt;: uw bestand wordt opgeslagen nadat de pagina is verwijderd en u kunt de actie niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Bestand definitief verwijderen</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Pagina verwijderen</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>De geselecteerde pagina bestaat uit tegenover elkaar liggende pagina&apos;s, met twee pagina-afbeeldingen naast elkaar. Wilt u beide kanten verwijderen of maar één kant?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Beide kanten</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Alleen de linkerkant</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Alleen de rechterkant</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Opmerking&lt;/b&gt;:  uw bestand wordt opgeslagen nadat de pagina is verwijderd en u kunt de actie niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Pagina verwijderen en opslaan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Opmerking&lt;/b&gt;:  als u één kant van tegenover elkaar liggende pagina&apos;s verwijdert, worden alle volgende pagina&apos;s opnieuw gerangschikt. U kunt deze actie niet ongedaan maken. Als u de pagina wilt terughalen, moet u deze opnieuw importeren.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Dit niet meer weergeven</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-bestand NIET gevonden in %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Kan container.xml niet openen</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Kan EPUB-bestand niet openen. %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Fout: %1 niet gevonden!</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Waarschuwing: %1 niet gevonden!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 is ingesteld op %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Fout: geen boek met vaste opmaak</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Lettertypebeheer</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Reservefont</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Lijst met in het boek ingesloten lettertypen vernieuwen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Knoppen voor lettertypebeheer</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Poging om een ongeldig lettertypebestand toe te voegen: %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Lijst met lettertypen vernieuwen...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>Kan lettertype %1 niet vervangen in stijlblad %2</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>Kan het pakket van het boek %1 niet opslaan</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Tekengrootte vergroten</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Tekengrootte verkleinen</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>De XML-tekst is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>De XML-tekst declareert entiteiten, die niet worden geaccepteerd</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>De XML-elementen zijn dieper dan %1 niveaus genest</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Selecteer een afbeelding en klik op de knop Vervangen om de afbeelding te vervangen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Afbeelding vervangen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Afbeeldingenbeheer</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Selecteer een afbeelding en klik op de knop Vervangen om de afbeelding te vervangen</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Afbeelding vervangen</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Alleen afbeeldingen in de map van het boek kunnen worden vervangen.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Vervangende afbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Afbeeldingen (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>Het gekozen bestand kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Deze afbeelding heeft een te hoge resolutie. Gebruik een afbeelding met een resolutie lager dan 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Deze afbeelding heeft een andere beeldverhouding dan de oorspronkelijke afbeelding. Dat kan problemen geven. Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>Kan geen back-up maken van het huidige afbeeldingsbestand. Afbeelding is niet vervangen.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>Kan het huidige afbeeldingsbestand niet verwijderen. Afbeelding is niet vervangen.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>Kan de huidige miniatuur niet vervangen. Afbeelding is niet verwijderd.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Kan het geselecteerde bestand niet naar de nieuwe locatie kopiëren. Afbeelding is niet vervangen.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>De oorspronkelijke afbeelding kon niet worden teruggezet. Ze staat in %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>U kunt dubbele pagina&apos;s of tegenover elkaar liggende pagina&apos;s maken met de knop Pagina-instellingen.</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>U kunt nu Pellix-paneelweergaven maken. Als u een paneelweergave wilt toevoegen, klikt u met de rechtermuisknop op een afbeelding en kiest u </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Nieuw Pellix-paneel.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Uw pagina&apos;s zijn geïmporteerd</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Gebruik de knoppen &lt;b&gt;Pop-up toevoegen&lt;/b&gt; en &lt;b&gt;Tekst toevoegen&lt;/b&gt; in de werkbalk Tekst om uw boek met tekstpop-ups te verrijken.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Tekst aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up toevoegen</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Pop-up aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Pop-up verwijderen</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Pop-up en tekst verwijderen</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Tekst verwijderen</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Pop-up maken</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Tekst automatisch detecteren</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Tekst in pop-up detecteren</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS bewerken</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Hiermee maakt u een vak op de pagina waarop lezers dubbeltikken om een tekstpop-up te openen. De pop-up bevat grotere tekst, die op kleinere apparaten makkelijker te lezen is.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Klik op de knop Pop-up bekijken om tekst aan de pop-up toe te voegen.</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>Geen tekst gedetecteerd.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Tekst detecteren...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Deze pagina kan niet worden weergegeven. Het bestand blijft ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Geef de gegevens van uw boek op</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Gegevens over uw boek:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>verplicht</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Uitgever:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>In welke taal is uw boek?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Kies de taal van het boek</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Waar wilt u uw boek opslaan?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Map voor kinderboek selecteren</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>De taal van uw boek bepaalt de standaardwaarden van verschillende boekinstellingen.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Een teken dat u hebt getypt, is niet toegestaan in een boektitel. Het teken is verwijderd.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Boekgegevens</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Stand en indeling</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Omslagafbeelding</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Twee afbeeldingen naast elkaar</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Eén afbeelding tegelijk</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechterkant</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Kies de indeling van uw boek</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Is uw boek liggend of staand?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Hoe wilt u de pagina-afbeeldingen op een Pellix tonen?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Wilt u uw eerste pagina-afbeelding aan de rechter- of aan de linkerkant?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Tekst aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Pop-up toevoegen</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Pop-up aan pagina toevoegen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Uitvullen</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Vergrotingsniveau van paneel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Ontwerp</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML-voorbeeld</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Bewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Strips</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Apparaatmodus</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>Boek&amp;voorbeeld</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Werkbalk Bestand</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Werkbalk Beeld</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nieuwe strip...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>Over Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Openen ...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Boekvoorbeeld maken...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Boekvoorbeeld maken</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Pellix-panelen op alle pagina&apos;s detecteren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen paneeldetectie</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Paginabeheer</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Paginabeheer aan/uit</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Console aan/uit</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Opslaan voor publicatie...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Opslaan voor publicatie</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Boek sluiten</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Lettertype toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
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
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Staande weergave</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Liggende weergave</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Volgend paneel</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Vorig paneel</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback verzenden</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML-weergave</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML-weergave tonen/verbergen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Voorbeeld tonen/verbergen</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nieuw kinderboek...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nieuw kinderboek</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Gebruiksgegevens verzenden</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Verzenden van gebruiksgegevens in- en uitschakelen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkbalken</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>De toepassing is de vorige keer onverwacht afgesloten. 

 Wilt u het foutrapport naar Corvex sturen?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - Crashrapport</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Toepassing : %1 

1. Ga naar de locatie %2

2. Voeg de bestanden %3 en %4 toe

3. Vermeld eventuele andere opmerkingen</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Feedback</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Toepassing : %1 

 We stellen uw feedback altijd op prijs.

 Als u een probleem met de toepassing meldt, beschrijf dan de stappen die u uitvoerde toen het probleem optrad.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>Bij het detecteren van panelen worden alle bestaande Pellix-panelen in het hele boek verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Panelen detecteren...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>De gebruikershandleiding is niet gevonden in %1.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>Er is geen programma gevonden om PDF-bestanden te openen. De gebruikershandleiding is %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Werkbalk Manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metagegevens en omslagafbeelding</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titel *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Auteur *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Omslag *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Waar wilt u uw nieuwe boek opslaan?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Locatie *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML-inhoudsopgave</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Pellix-panelen</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Randbreedte</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randkleur</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Virtuele panelen</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Beweging virtuele panelen</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metagegevens en instellingen</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Ongeldige kleur!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Geef een omslagafbeelding op</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Auteur is verplicht!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Titel is verplicht!</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Map voor strip selecteren</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Omslagafbeelding kiezen</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML-inhoudsopgave kiezen</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>WAARSCHUWING : randstijlen werken alleen op pagina&apos;s die met %1 zijn gemaakt</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Een omslagafbeelding is verplicht. U kunt de omslagafbeelding later nog wijzigen.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Pagina&apos;s toevoegen</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF-parseerfout: %1 op regel %2, kolom %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Kan %1 niet openen. Geen geldig OPF-bestand gevonden.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Werkbalk Pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Pagina-eigenschap</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Bewerk om de paginanaam in de NCX te wijzigen</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Bewerk om de paginavolgorde te wijzigen</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecteer om de pagina-eigenschappen in de Spine te wijzigen</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standaardpagina</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Tegenover, links</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Tegenover, rechts</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Dubbele pagina - links</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Dubbele pagina - rechts</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Instellingen paneeldetectie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Boekinstelling negeren</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Uitsluiten van paneeldetectie</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Linkermarge:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Rechtermarge</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Bovenmarge</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Ondermarge</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Overlappende rechthoeken samenvoegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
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
        <translation>Paneelbeheer</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Paneel verwijderen</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle panelen verwijderen</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Knoppen voor paneelbeheer</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Paneelweergave en tekst verwijderen</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Paneelnummer:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Paneel verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Weet u zeker dat u alle panelen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Alle panelen verwijderen</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>In welke taal is uw boek?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Kies de taal van het boek</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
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
        <translation>Elzassisch</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Noors (Bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretons</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsicaans</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Fries</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Noord-Fries</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Oost-Fries</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Iers</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgs</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Noors (Nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençaals</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Reto-Romaans</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Schots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Schots-Gaelisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>IJslands</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Wilt u een Pellix-paneelweergave maken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Aanbevolen) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Welke stand heeft uw boek?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Niet vastgezet</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>In welke richting worden de pagina&apos;s van uw boek omgeslagen?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Van links naar rechts</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Van rechts naar links</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Wat is het canvasformaat van uw boek (oorspronkelijke resolutie)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>h:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Wilt u HD-afbeeldingen toevoegen? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Ja  (voor deze functie is minimaal 2 GB RAM nodig)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Een nieuw boek maken</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Paneelkeuze</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>De taal van uw boek bepaalt de standaardwaarden van verschillende boekinstellingen.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Kies als bladerrichting Van links naar rechts of Van rechts naar links, afhankelijk van de richting waarin uw lezers de pagina&apos;s moeten omslaan.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>De oorspronkelijke resolutie geeft de volledige afmetingen van de afbeelding weer. De standaardwaarden zijn breedte: 1200 px, hoogte: 1920 px. &lt;br/&gt;De maximaal toegestane waarde voor beide is 1920 px. Zijn uw afbeeldingen breder of hoger dan 1920 px, voer dan verkleinde waarden in die de beeldverhouding van uw afbeeldingen volgen. Pellix behoudt de beeldverhouding van uw boek op basis van de waarden die u invoert.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Hiermee kunt u HD-afbeeldingen gebruiken wanneer u pagina&apos;s aan uw Pellix-boek toevoegt. Voor deze functie is minimaal 2 GB RAM nodig</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Strips en manga beginnen allebei hier: &apos;Ja&apos; maakt een strip, &apos;Nee&apos; een manga.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Paneelweergave:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Actief gebied:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Werkbalk Paneel</translation>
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
        <translation>breedte (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>hoogte (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Interne fout: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Fout: bron niet gevonden in %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Fout: bron niet gevonden!</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Pebo openen: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo geopend: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Omslagafbeelding kon niet worden geschaald of gekopieerd!</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programma niet gevonden: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>De boekcompiler is onverwacht gestopt: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Kan het bestand niet op de opgegeven locatie opslaan. Opgeslagen in %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>De boekcompiler is gestopt zonder het boek %1 te schrijven.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>Het boek is opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Alleen-lezen CSS-bestand!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Bestand niet toegankelijk of bestaat niet!</translation>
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
        <translation>Kan het stijlblad van het boek %1 niet schrijven</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>WAARSCHUWING: ongeldige oorspronkelijke resolutie</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>Het boek kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>Kan %1 niet opslaan</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>Kan de inhoudsopgave %1 niet opslaan</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>Kan lettertype %1 niet kopiëren</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>Kan het lettertypestijlblad %1 niet schrijven</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>De paginabestanden konden niet worden hernoemd; het boek is niet opgeslagen.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>Bestand te groot: %1 (paginabestanden groter dan %2 MB worden niet geopend)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Laden van %1 mislukt</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Schalen van afbeelding mislukt</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Kan geschaalde miniatuur van %1 niet opslaan</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Afbeelding kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Kan oorspronkelijke afbeelding %1 niet opslaan</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Kan geschaalde afbeelding %1 niet opslaan</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>De tekst op de pagina&apos;s kon niet worden verplaatst: de pagina-editor is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>Het verplaatsen van de pagina-inhoud is gestopt bij pagina %1: de pagina kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>Het verplaatsen van de pagina-inhoud is gestopt bij pagina %1: de pagina kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>De pagina&apos;s waarvan de inhoud al was verplaatst, zijn teruggezet zoals ze waren.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Inhoud voor miniatuur ontbreekt</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Kan miniatuur niet ophalen </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Schalen van miniatuur mislukt</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>Afbeeldingsbestand kon niet naar het boek worden gekopieerd: %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Afbeeldingsbestand bestaat niet: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>De pagina-afbeelding %1 staat niet in de map van het boek</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Uitpakken van afbeeldingen uit pdf mislukt</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Kan pagina %1 niet opslaan</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>Kan het paginastijlblad %1 niet schrijven</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>Kan Pellix Previewer niet vinden op uw computer. Ga voor installatie naar </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Als Pellix Previewer is geïnstalleerd, geeft u de locatie op met de opdracht Voorkeuren en probeert u het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>Kan Pellix Previewer niet vinden op uw computer.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Als Pellix Previewer is geïnstalleerd, geeft u de locatie op met de opdracht Voorkeuren en probeert u het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Even geduld. Er wordt nog een afbeelding verwerkt.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Uitpakken van afbeeldingen uit TIFF mislukt</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Er is een update voor %1 beschikbaar.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Wilt u deze update installeren? U wordt gevraagd uw geopende boeken op te slaan.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Bijbehorende tegenoverliggende of dubbele pagina niet gevonden. [ %1 ] wordt weer een enkele pagina.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Kenmerk</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>+ Klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>+ Stijl</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Verwijdert het huidige item</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Werkbalk Eigenschappen</translation>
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
        <translation>Stijlen</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nieuwe klasse</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nieuwe stijl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>Lettertypefamilie</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Regelhoogte</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Letterafstand</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Werkbalk Opgemaakte tekst</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Afbeelding invoegen</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Afbeeldingen invoegen</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Afbeeldingsbestanden (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Trefwoord invoeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Categorienaam</translation>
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
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Paneelweergave bewerken</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Resultaat tekstdetectie</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Pop-ups genereren</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Een nieuw kinderboek maken</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Aan de slag</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Kan bestand niet vinden: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Kan bestandsgegevens niet ophalen: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Kan bestand niet openen: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Kan bestand niet schrijven: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 wordt uitgepakt groter dan %2 bytes; uitpakken gestopt bij %3</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Fout bij het sluiten van bestand: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 wordt uitgepakt %2 bytes, meer dan de toegestane %3; het is niet uitgepakt</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Kan map %1 niet maken in %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Kan map niet maken: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Uitpakken van bestand %1 mislukt!</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Validatieresultaten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Een bestaand boek openen...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Een nieuw kinderboek maken...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Een nieuwe strip maken...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Weet u zeker dat u wilt annuleren?</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
</context>
</TS>
