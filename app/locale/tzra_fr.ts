<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Révision : </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Remarque :&lt;/span&gt; les pages suivantes seront renumérotées. Cette action est irréversible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Au début du livre</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>À la fin du livre</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Avant la page</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Après la page</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Entre les deux moitiés de la page</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Ajouter une page vierge</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Votre livre contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Ouvrir un livre</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>Fichiers OPF (*.opf);;Fichiers PEBO (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Si vous avez enregistré des modifications de votre livre sur cet ordinateur, ouvrez le fichier OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un caractère saisi dans le chemin n&apos;est pas pris en charge. Évitez la ponctuation et les autres caractères spéciaux.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Choisir le type de livre</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 est dans un format inconnu et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Livre pour enfants</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Impossible d&apos;ouvrir ce livre</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Impossible d&apos;ouvrir ce livre. Il n&apos;a pas été créé avec %1.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>La mémoire de votre ordinateur est presque saturée.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Fermez d&apos;autres applications ou augmentez la mémoire du système.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Votre livre dépasse la taille maximale de 650 Mo.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Supprimez des pages ou réduisez la taille des images pour poursuivre la création de votre livre.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Enregistrer pour publication</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>Livres numériques (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Le livre n&apos;a pas pu être enregistré ; il n&apos;a donc pas été créé.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Veuillez patienter. Création de votre livre.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validation du livre ...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>le service fournisseurs Pellix</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publier sur Pellix :&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Utilisez %1, le service d&apos;autoédition Pellix, pour publier votre livre en trois étapes simples :&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Connectez-vous à QRN ou créez un compte si vous n&apos;en avez pas encore.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Ajoutez un nouveau titre, saisissez ses informations (titre, auteur, âge et niveau scolaire, couverture et territoires de vente) et publiez-le.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Touchez davantage de lecteurs grâce aux outils marketing de QRN et à son programme d&apos;adhésion.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Les éditeurs qui travaillent déjà avec Pellix doivent plutôt utiliser %1.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Votre livre n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>Votre livre n&apos;a pas pu être enregistré. Ces fichiers n&apos;ont pas pu être écrits :

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Erreur inconnue lors de la définition du chemin du dossier : %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Accès refusé à %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Indiquez un dossier vide.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Un caractère saisi dans le chemin n&apos;est pas pris en charge. Évitez la ponctuation et les autres caractères spéciaux.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 doit exister</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gestionnaire de pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Paramètres du livre</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Paramètres de la page</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vue en icônes</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Ajouter des pages personnalisées</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Ajouter une page vierge...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Ajouter une page vierge</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Paramètres des métadonnées</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Double page</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Définir en double page</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Définir en pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Tout définir en double page</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Tout définir en pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importation des images de %1 &lt;br/&gt; Veuillez patienter, cela peut prendre un moment...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Ajout des pages...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Une ou plusieurs images ont été ignorées, car elles sont peut-être endommagées :

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Une ou plusieurs images ont été ignorées, car elles sont plus petites que %1x%2 : 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Ajout des pages ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importation de l&apos;image %1 ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Erreur lors de l&apos;importation du PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Erreur lors de l&apos;importation du TIFF %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Traitement des pages...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Traitement de la page %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Le fichier image n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Ajout d&apos;une page vierge...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Impossible de copier l&apos;image de couverture !</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Supprimer la page et enregistrer</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Suppression de la sélection et mise à jour du livre...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Ces fichiers n&apos;ont pas pu être ajoutés comme pages :

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Il est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>Il ne contient aucune page.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>Il est endommagé ou n&apos;est pas un fichier PDF.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>Il est endommagé ou n&apos;est pas un fichier TIFF.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>Aucune page n&apos;a pu en être extraite.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Livre enfant</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Changer de mode peut dégrader les images. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS propre à la page</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>Impossible d&apos;enregistrer ces feuilles de style :
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Le PDF sélectionné ne peut pas être importé et est peut-être endommagé. Sélectionnez un autre PDF.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Il est temps d&apos;ajouter votre couverture et vos pages. Choisissez l&apos;une des options suivantes :</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Importer tout le livre, couverture comprise, depuis un PDF.
La première page du PDF deviendra la couverture du livre.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>Importer la couverture depuis un fichier image distinct.
 Vous pourrez ensuite ajouter des pages.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Choisir l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un nouveau livre pour enfants</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Ajoutez la couverture et les pages</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Vous pouvez maintenant ajouter des pages à votre livre. Les pages peuvent provenir de fichiers image ou d&apos;un fichier PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;ASTUCE&lt;/b&gt; : si vous sélectionnez plusieurs images, elles sont ajoutées par ordre alphabétique de nom de fichier. Pour un meilleur résultat, numérotez vos images dans l&apos;ordre (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Créer le livre depuis un PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Choisir l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Remplacer l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Choisir l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Impossible de lire l&apos;image - le fichier image sélectionné est peut-être endommagé. L&apos;image de couverture n&apos;a pas été mise à jour. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Couverture : %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Remplacer l&apos;image de couverture...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>Traitement du PDF ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importation des images de %1 &lt;br/&gt; Veuillez patienter, cela peut prendre un moment...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Impossible de créer votre livre, car le PDF sélectionné ne contient qu&apos;une page. Cliquez sur OK pour utiliser cette page du PDF comme couverture. Cliquez sur Annuler pour choisir un autre PDF pour votre livre.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barre d&apos;outils BD</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Cette page n&apos;a pas été créée avec %1 : la détection des cases entraînera la perte de certaines informations. Votre image sera conservée.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Les cases de cette page ont déjà été détectées.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Voulez-vous toutes les abandonner ?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Détection des cases...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Détecter les cases</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Détecter les cases automatiquement</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Trier les cases</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Déplacer la zone tactile</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajustement auto de la vue par case</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Afficher/masquer les propriétés</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Modifier la case</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Définir le facteur d&apos;agrandissement</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Afficher la case</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importer une BD</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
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
        <translation>En savoir plus</translation>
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
        <translation>Programme introuvable : %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt; : votre fichier sera enregistré après la suppression de la page et vous ne pourrez pas annuler l&apos;action.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Supprimer définitivement le fichier</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>La page sélectionnée est formée de pages en vis-à-vis, avec deux images de page côte à côte. Voulez-vous supprimer les deux côtés ou un seul ?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Les deux côtés</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Le côté gauche seulement</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Le côté droit seulement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt; :  votre fichier sera enregistré après la suppression de la page et vous ne pourrez pas annuler l&apos;action.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Supprimer la page et enregistrer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt; :  lorsque vous supprimez un côté de pages en vis-à-vis, toutes les pages suivantes sont renumérotées. Vous ne pouvez pas annuler cette action. Pour récupérer la page, vous devrez l&apos;importer à nouveau.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Fichier OPF INTROUVABLE dans %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Impossible d&apos;ouvrir container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Impossible d&apos;ouvrir le fichier EPUB. %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Erreur : %1 introuvable !</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Avertissement : %1 introuvable !</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 a la valeur %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Erreur : ce n&apos;est pas un livre à mise en page fixe</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gestionnaire de polices</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Police de repli</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Actualiser la liste des polices incorporées au livre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Commandes du gestionnaire de polices</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Inchangée</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentative d&apos;ajout d&apos;un fichier de police non valide : %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Actualisation de la liste des polices...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>Impossible de remplacer la police %1 dans la feuille de style %2</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>Impossible d&apos;enregistrer le paquet du livre %1</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Augmenter la taille de police</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Réduire la taille de police</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>Le texte XML dépasse %1 octets</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>Le texte XML déclare des entités, qui ne sont pas acceptées</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>Les éléments XML sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Sélectionnez une image et cliquez sur le bouton Remplacer pour la remplacer</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Gestionnaire d&apos;images</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Sélectionnez une image et cliquez sur le bouton Remplacer pour la remplacer</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Seules les images situées dans le dossier du livre peuvent être remplacées.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Choisir l&apos;image de remplacement</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Images (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>Le fichier choisi ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>La résolution de cette image est trop élevée. Utilisez une image d&apos;une résolution inférieure à 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Cette image n&apos;a pas les mêmes proportions que l&apos;image d&apos;origine. Cela peut poser des problèmes. Voulez-vous continuer quand même ?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>Impossible de sauvegarder le fichier image actuel. Le remplacement de l&apos;image a échoué.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>Impossible de supprimer le fichier image actuel. Le remplacement de l&apos;image a échoué.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>Impossible de remplacer la miniature de l&apos;image actuelle. La suppression de l&apos;image a échoué.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Impossible de copier le fichier sélectionné vers le nouvel emplacement. Le remplacement de l&apos;image a échoué.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>L&apos;image d&apos;origine n&apos;a pas pu être remise en place. Elle est conservée dans %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Vous pouvez créer des doubles pages ou des pages en vis-à-vis en cliquant sur le bouton Paramètres de la page.</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Vous pouvez maintenant créer des vues par case Pellix. Pour ajouter une vue par case, cliquez avec le bouton droit sur une image et choisissez </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Nouvelle case Pellix.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Vos pages ont bien été importées</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Pour enrichir votre livre de fenêtres contextuelles de texte, utilisez les boutons &lt;b&gt;Ajouter une fenêtre&lt;/b&gt; et &lt;b&gt;Ajouter du texte&lt;/b&gt; de la barre d&apos;outils Texte.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Ajouter du texte à la page</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Ajouter une fenêtre</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Ajouter une fenêtre contextuelle à la page</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Supprimer la fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Supprimer la fenêtre contextuelle et le texte</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Supprimer le texte</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Créer une fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Détecter le texte</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Détecter le texte dans la fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Modifier le CSS</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Cela crée sur la page une zone que les lecteurs touchent deux fois pour ouvrir une fenêtre contextuelle de texte. Celle-ci présente le texte en plus grand pour faciliter la lecture sur les petits appareils.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Pour ajouter du texte à la fenêtre contextuelle, cliquez sur le bouton Afficher la fenêtre contextuelle.</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>Aucun texte détecté.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Détection du texte...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Cette page ne peut pas être affichée. Son fichier reste inchangé.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un nouveau livre pour enfants</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Indiquez les informations sur le livre</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Informations sur votre livre :</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatoire</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>Quelle est la langue de votre livre ?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Choisissez la langue du livre</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Où voulez-vous enregistrer votre livre ?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Choisir le dossier du livre pour enfants</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La langue de votre livre détermine les valeurs par défaut de plusieurs paramètres du livre.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Un caractère saisi n&apos;est pas autorisé dans un titre de livre. Il a été supprimé.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Informations sur le livre</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientation et mise en page</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Image de couverture</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Deux images côte à côte</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Une image à la fois</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un nouveau livre pour enfants</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Choisissez la mise en page du livre</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Votre livre est-il en orientation paysage ou portrait ?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Comment afficher vos images de page sur un Pellix ?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Votre première image de page doit-elle être à droite ou à gauche ?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Ajouter du texte à la page</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Ajouter une fenêtre</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Ajouter une fenêtre contextuelle à la page</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Définir l&apos;agrandissement</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Niveau d&apos;agrandissement de la case</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Aperçu HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Mode appareil</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>A&amp;perçu du livre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barre d&apos;outils Fichier</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barre d&apos;outils Affichage</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nouvelle bande dessinée...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>À propos de Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Ouvrir ...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Créer l&apos;aperçu du livre...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Créer l&apos;aperçu du livre</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Détecter les cases Pellix de toutes les pages</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gestionnaire de pages</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Afficher/masquer le gestionnaire de pages</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Afficher/masquer la console</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Enregistrer pour publication...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Enregistrer pour publication</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Fermer le livre</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Ajouter une police</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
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
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vue portrait</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vue paysage</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Case suivante</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Case précédente</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vue HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Afficher/masquer la vue HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Afficher/masquer l&apos;aperçu</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nouveau livre pour enfants...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nouveau livre pour enfants</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Envoyer les statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Activer ou désactiver l&apos;envoi des statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>L&apos;application s&apos;est fermée de façon inattendue lors de sa dernière utilisation. 

 Voulez-vous envoyer le rapport d&apos;erreur à Corvex ?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - Rapport de plantage</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Application : %1 

1. Ouvrez l&apos;emplacement %2

2. Joignez les fichiers %3 et %4

3. Ajoutez tout autre commentaire</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Commentaires</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Application : %1 

 Vos commentaires sont toujours les bienvenus.

 Si vous signalez un problème avec l&apos;application, décrivez les étapes qui vous y ont conduit.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>La détection des cases supprimera toutes les cases Pellix existantes dans le livre. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Détection des cases...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>Le guide de l&apos;utilisateur est introuvable dans %1.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>Aucun programme permettant d&apos;ouvrir les fichiers PDF n&apos;a été trouvé. Le guide de l&apos;utilisateur est %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barre d&apos;outils Manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Métadonnées et image de couverture</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Titre *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Auteur *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Couverture *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Où voulez-vous enregistrer votre nouveau livre ?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Emplacement *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Table des matières HTML</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Cases Pellix</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Cases virtuelles</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Déplacement des cases virtuelles</translation>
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
        <translation>Créer un nouveau livre</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Métadonnées et paramètres</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Couleur non valide !</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Indiquez une image de couverture</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>L&apos;auteur est obligatoire !</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Le titre est obligatoire !</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Choisir le dossier de la BD</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Choisir l&apos;image de couverture</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Choisir la table des matières HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVERTISSEMENT : les styles de bordure ne s&apos;appliquent qu&apos;aux pages créées avec %1</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Une image de couverture est obligatoire. Vous pourrez la changer plus tard si vous le souhaitez.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Ajouter des pages</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Erreur d&apos;analyse OPF : %1 à la ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Impossible d&apos;ouvrir %1. Aucun fichier OPF valide trouvé.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barre d&apos;outils Page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propriété de page</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Modifier pour changer le nom de la page dans le NCX</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Modifier pour changer l&apos;ordre des pages</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Sélectionner pour changer les propriétés de page dans le Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Page normale</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Vis-à-vis gauche</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Vis-à-vis droite</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Double page - gauche</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Double page - droite</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Paramètres de détection des cases</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Remplacer le paramètre du livre</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Exclure de la détection des cases</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Marge gauche :</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Marge haute</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Marge basse</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Fusionner les rectangles superposés</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gestionnaire de cases</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Supprimer la case</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Supprimer toutes les cases</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Commandes du gestionnaire de cases</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Supprimer la vue par case et le texte</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Numéro de case :</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Supprimer la case</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Voulez-vous vraiment supprimer toutes les cases ?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Supprimer toutes les cases</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Quelle est la langue de votre livre ?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Choisissez la langue du livre</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsacien</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornique</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frison</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frison septentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frison oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgeois</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norvégien nynorsk</translation>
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
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélique écossais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Voulez-vous créer une vue par case Pellix ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recommandé) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Quelle est l&apos;orientation de votre livre ?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Dans quel sens tourne-t-on les pages de votre livre ?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Quelle est la taille de page de votre livre (résolution d&apos;origine) ?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>l :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>h :</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Voulez-vous ajouter des images HD ? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Oui  (cette fonction nécessite au moins 2 Go de RAM)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Créer un nouveau livre</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Choix des cases</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>La langue de votre livre détermine les valeurs par défaut de plusieurs paramètres du livre.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Pour le sens de lecture, choisissez De gauche à droite ou De droite à gauche selon le sens dans lequel vos lecteurs doivent tourner les pages.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La résolution d&apos;origine correspond aux dimensions complètes de l&apos;image. Les valeurs par défaut sont largeur : 1200 px, hauteur : 1920 px. &lt;br/&gt;La valeur maximale autorisée pour chacune est 1920 px. Si vos images sont plus larges ou plus hautes que 1920 px, saisissez des valeurs réduites qui respectent les proportions de vos images. Pellix conserve les proportions de votre livre d&apos;après les valeurs saisies.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Vous pourrez ainsi utiliser des images HD en ajoutant des pages à votre livre Pellix. Cette fonction nécessite au moins 2 Go de RAM</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Les bandes dessinées et les mangas commencent ici : « Oui » crée une bande dessinée, « Non » un manga.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vue par case :</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Zone active :</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barre d&apos;outils Case</translation>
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
        <translation>largeur (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>hauteur (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Erreur interne : %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Erreur : source introuvable dans %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Erreur : source introuvable !</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Ouverture du Pebo : </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo ouvert : %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Impossible de redimensionner ou de copier l&apos;image de couverture !</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Programme introuvable : %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>Le compilateur de livres s&apos;est arrêté de façon inattendue : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Impossible d&apos;enregistrer le fichier à l&apos;emplacement indiqué. Enregistré dans %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>Le compilateur de livres s&apos;est terminé sans écrire le livre %1.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>Le livre a été enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Fichier CSS en lecture seule !</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Fichier inaccessible ou inexistant !</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Page-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>Impossible d&apos;écrire la feuille de style du livre %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVERTISSEMENT : résolution d&apos;origine non valide</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>Le livre n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>Impossible d&apos;enregistrer %1</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>Impossible d&apos;enregistrer la table des matières %1</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>Impossible de copier la police %1</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>Impossible d&apos;écrire la feuille de style des polices %1</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>Les fichiers des pages n&apos;ont pas pu être renommés ; le livre n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>Fichier trop volumineux : %1 (les fichiers de page de plus de %2 Mo ne sont pas ouverts)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Échec du chargement de %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Échec du redimensionnement de l&apos;image</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Impossible d&apos;enregistrer la miniature redimensionnée de %1</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Impossible de lire l&apos;image %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image d&apos;origine %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image redimensionnée %1</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>Le texte des pages n&apos;a pas pu être déplacé : l&apos;éditeur de pages n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>Le déplacement du contenu des pages s&apos;est arrêté à la page %1 : la page n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>Le déplacement du contenu des pages s&apos;est arrêté à la page %1 : la page n&apos;a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>Les pages dont le contenu avait été déplacé ont été rétablies telles qu&apos;elles étaient.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Le contenu de la miniature est manquant</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Impossible d&apos;obtenir la miniature </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Échec du redimensionnement de la miniature</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>Impossible de copier le fichier image dans le livre : %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Le fichier image n&apos;existe pas : %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>L&apos;image de page %1 ne se trouve pas dans le dossier du livre</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Échec de l&apos;extraction des images du PDF</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Impossible d&apos;enregistrer la page %1</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>Impossible d&apos;écrire la feuille de style de la page %1</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>Pellix Previewer est introuvable sur votre ordinateur. Pour l&apos;installer, rendez-vous sur </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Si Pellix Previewer est installé, indiquez son emplacement avec la commande Préférences, puis réessayez.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>Pellix Previewer est introuvable sur votre ordinateur.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Si Pellix Previewer est installé, indiquez son emplacement avec la commande Préférences, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Veuillez patienter. Une image est encore en cours de traitement.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Échec de l&apos;extraction des images du TIFF</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Une mise à jour de %1 est disponible.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Voulez-vous installer cette mise à jour ? Vous serez invité à enregistrer vos livres ouverts.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Page en vis-à-vis ou double page correspondante introuvable. [ %1 ] redevient une page simple.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>+ Classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>+ Style</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Supprime l&apos;élément actif</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barre d&apos;outils Propriétés</translation>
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
        <translation>Styles</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nouveau style</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>Famille de polices</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barre d&apos;outils Texte enrichi</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Insérer des images</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Fichiers image (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Saisir un mot-clé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nom de la catégorie</translation>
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
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Modifier la vue par case</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Résultat de la détection de texte</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Générer les fenêtres</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Créer un nouveau livre pour enfants</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Prise en main</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Fichier introuvable : </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Impossible d&apos;obtenir les informations du fichier : </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Impossible d&apos;ouvrir le fichier : </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Impossible d&apos;écrire le fichier : </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 dépasse %2 octets une fois décompressé ; extraction arrêtée à %3</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Erreur à la fermeture du fichier : </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 occupe %2 octets une fois décompressé, plus que les %3 autorisés ; il n&apos;a pas été extrait</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Impossible de créer le dossier %1 dans %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Impossible de créer le dossier : </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Échec de l&apos;extraction du fichier %1 !</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Résultats de la validation</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Ouvrir un livre existant...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Créer un livre pour enfants...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Créer une bande dessinée...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Voulez-vous vraiment annuler ?</translation>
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
