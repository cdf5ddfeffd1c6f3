<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished">English</translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Previewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Previewer (Pellix*Previewer)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
