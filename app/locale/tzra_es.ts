<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisión: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Añadir páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nota:&lt;/span&gt; las páginas siguientes se reordenarán. Esta acción no se puede deshacer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>Al principio del libro</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>Al final del libro</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Antes de la página</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Después de la página</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Entre las dos mitades de la página</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Añadir una página en blanco</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>Su libro tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Abrir libro</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>Archivos OPF (*.opf);;Archivos PEBO (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Si ha guardado cambios de su libro en este equipo, abra el archivo OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Ha escrito en la ruta un carácter no admitido. Evite los signos de puntuación y otros caracteres especiales.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Elegir tipo de libro</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 tiene un formato desconocido y no se puede abrir.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Libro infantil</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>No se puede abrir este libro</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>No se puede abrir este libro. No se creó con %1.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>Su equipo se está quedando sin memoria.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Cierre otras aplicaciones o amplíe la memoria del sistema.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Su libro supera el tamaño máximo de 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Quite páginas o reduzca el tamaño de las imágenes para seguir generando su libro.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Guardar para publicar</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>Libros electrónicos (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>No se pudo guardar el libro, por lo que no se ha generado.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Espere. Generando su libro.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validando el libro ...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>el servicio para proveedores de Pellix</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publicar en Pellix:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Use %1, el servicio de autopublicación de Pellix, para publicar su libro en tres sencillos pasos:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Inicie sesión en QRN o cree una cuenta si aún no la tiene.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Añada un título nuevo, indique sus datos (título, autor, edad y curso, portada y territorios de venta) y publíquelo.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Llegue a más lectores con las herramientas de marketing de QRN y su programa de inscripción.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Las editoriales que ya trabajan con Pellix deben usar %1.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>No se pudo guardar el libro.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>No se pudo guardar el libro. No se pudieron escribir estos archivos:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Error desconocido al establecer la ruta de la carpeta: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Permiso denegado para acceder a %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Indique una carpeta vacía.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Ha escrito en la ruta un carácter no admitido. Evite los signos de puntuación y otros caracteres especiales.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 debe existir</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Administrador de páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Configuración del libro</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Configuración de página</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Vista de iconos</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Añadir páginas</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Añadir páginas personalizadas</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Añadir página en blanco...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Añadir página en blanco</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Configuración de metadatos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Doble página</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Establecer doble página</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Páginas enfrentadas</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Establecer páginas enfrentadas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Establecer todas como doble página</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Establecer todas como enfrentadas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imágenes de %1 &lt;br/&gt; Espere, esto puede tardar un poco...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Añadiendo páginas...</translation>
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
Se omitieron una o varias imágenes porque podrían estar dañadas:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Se omitieron una o varias imágenes porque son más pequeñas que %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Añadiendo páginas ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importando la imagen %1 ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Error al importar el PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Error al importar el TIFF %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Procesando páginas...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Procesando la página %1 de %2: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>El archivo de imagen no existe: %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Añadiendo página en blanco...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>¡No se pudo copiar la imagen de portada!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Eliminar página y guardar</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Eliminando la selección y actualizando el libro...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Estos archivos no se pudieron añadir como páginas:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Está protegido con contraseña.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>No tiene páginas.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>Está dañado o no es un archivo PDF.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>Está dañado o no es un archivo TIFF.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>No se pudo extraer ninguna página.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Libro infantil</translation>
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
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Cambiar el modo puede degradar las imágenes. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS propio de la página</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>No se pudieron guardar estas hojas de estilo:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>El PDF seleccionado no se puede importar y puede estar dañado. Seleccione otro PDF.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Es el momento de añadir la portada y las páginas. Seleccione una de estas opciones:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Importar todo el libro, portada incluida, desde un PDF.
La primera página del PDF será la portada del libro.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>Importar la portada desde un archivo de imagen aparte.
 Después podrá empezar a añadir páginas.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Elegir imagen de portada...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Añada la portada y las páginas</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Ya puede empezar a añadir páginas a su libro. Las páginas pueden proceder de archivos de imagen o de un archivo PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;SUGERENCIA&lt;/b&gt;: si selecciona varias imágenes, se añadirán por orden alfabético de nombre de archivo. Para obtener mejores resultados, numere las imágenes de forma correlativa (imagen 01, imagen 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Crear libro desde PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Elegir imagen de portada...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Sustituir imagen de portada...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Elegir imagen de portada...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>No se pudo leer la imagen: es posible que el archivo seleccionado esté dañado. La imagen de portada no se ha actualizado. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Portada: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Sustituir imagen de portada...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>Procesando PDF ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imágenes de %1 &lt;br/&gt; Espere, esto puede tardar un poco...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>No se puede crear el libro porque el PDF seleccionado solo tiene una página. Haga clic en Aceptar si desea usar la página del PDF como portada del libro. Haga clic en Cancelar si desea elegir otro PDF para el libro.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra de herramientas de cómic</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Esta página no se creó con %1, por lo que al detectar las viñetas se perderá parte de la información. La imagen se conservará.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Ya se han detectado las viñetas de esta página.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>¿Desea descartarlas todas?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando viñetas...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Detectar viñetas</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Detectar viñetas automáticamente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordenar viñetas</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Arrastrar zona táctil</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajuste automático de la vista de viñeta</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar u ocultar propiedades</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Editar viñeta</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Establecer factor de ampliación</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostrar viñeta</translation>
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
        <translation>Importar cómic</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nueva página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation>No se encontró el programa: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>¿Seguro que desea quitarlo?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;: el archivo se guardará tras eliminar la página y no podrá deshacer la acción.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Eliminar archivo definitivamente</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>La página seleccionada está formada por páginas enfrentadas, con dos imágenes de página una junto a otra. ¿Desea eliminar ambos lados o solo uno?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Ambos lados</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Solo el lado izquierdo</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Solo el lado derecho</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  el archivo se guardará tras eliminar la página y no podrá deshacer la acción.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Eliminar página y guardar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  al eliminar un lado de unas páginas enfrentadas, todas las páginas siguientes se reordenan. Esta acción no se puede deshacer. Para recuperar la página tendrá que volver a importarla.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>NO se encontró el archivo OPF en %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>No se puede abrir container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>No se puede abrir el archivo EPUB. %1</translation>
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
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Error: ¡no se encontró %1!</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Advertencia: ¡no se encontró %1!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 tiene el valor %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Error: no es un libro de diseño fijo</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Administrador de fuentes</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Alternativa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Actualizar la lista de fuentes incrustadas en el libro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controles del administrador de fuentes</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Intentando añadir un archivo de fuente no válido: %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Actualizando la lista de fuentes...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>No se pudo sustituir la fuente %1 en la hoja de estilo %2</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>No se pudo guardar el paquete del libro %1</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar tamaño de fuente</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Reducir tamaño de fuente</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>El texto XML ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>El texto XML declara entidades, que no se admiten</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>Los elementos XML están anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Seleccione una imagen y haga clic en el botón Sustituir para sustituirla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sustituir imagen</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Administrador de imágenes</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Seleccione una imagen y haga clic en el botón Sustituir para sustituirla</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Sustituir imagen</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Solo se pueden sustituir las imágenes que están dentro de la carpeta del libro.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Elegir imagen de sustitución</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Imágenes (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>El archivo elegido no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>La resolución de esta imagen es demasiado alta. Pruebe con una imagen de resolución inferior a 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Esta imagen tiene una relación de aspecto distinta de la imagen original. Puede causar problemas. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>No se puede hacer copia de seguridad del archivo de imagen actual. No se sustituyó la imagen.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>No se puede quitar el archivo de imagen actual. No se sustituyó la imagen.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>No se puede sustituir la miniatura de la imagen actual. No se quitó la imagen.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>No se puede copiar el archivo seleccionado a la nueva ubicación. No se sustituyó la imagen.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>No se pudo restaurar la imagen original. Se conserva en %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Puede crear dobles páginas o páginas enfrentadas con el botón Configuración de página.</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Ya puede crear vistas de viñetas de Pellix. Para añadir una vista de viñeta, haga clic con el botón derecho en una imagen y elija </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Nueva viñeta Pellix.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Las páginas se han importado correctamente</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Para enriquecer su libro con ventanas emergentes de texto, use los botones &lt;b&gt;Añadir ventana&lt;/b&gt; y &lt;b&gt;Añadir texto&lt;/b&gt; de la barra de herramientas Texto.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Añadir texto a la página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Añadir ventana</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Añadir ventana emergente a la página</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Eliminar ventana emergente</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Eliminar ventana emergente y texto</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Eliminar texto</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Crear ventana emergente</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Detectar texto automáticamente</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Detectar texto dentro de la ventana emergente</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Esto crea en la página un cuadro que los lectores tocan dos veces para abrir una ventana emergente de texto. La ventana muestra el texto más grande para leerlo mejor en dispositivos pequeños.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Para añadir texto a la ventana emergente, haga clic en el botón Ver ventana emergente.</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>No se detectó texto.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Detectando texto...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Esta página no se puede mostrar. Su archivo se deja tal como está.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Indique los datos del libro</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Indique los datos de su libro:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatorio</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>¿En qué idioma está su libro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Seleccione el idioma del libro</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>¿Dónde desea guardar su libro?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Seleccionar carpeta del libro infantil</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>El idioma del libro determina los valores predeterminados de varias opciones del libro.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Ha escrito un carácter no admitido en el título de un libro. Se ha eliminado.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Datos del libro</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientación y diseño</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Imagen de portada</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Dos imágenes una junto a otra</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Una imagen cada vez</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Elija el diseño del libro</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>¿Su libro tiene orientación horizontal o vertical?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>¿Cómo desea mostrar las imágenes de página en un Pellix?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>¿Desea que la primera imagen de página esté en el lado derecho o en el izquierdo?</translation>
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
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Añadir texto a la página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Añadir ventana</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Añadir ventana emergente a la página</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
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
        <translation>Establecer ampliación</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Nivel de ampliación de la viñeta</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Vista previa HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Cómics</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modo de dispositivo</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>Vista &amp;previa del libro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de herramientas Ver</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nuevo cómic...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>Acerca de Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir ...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Crear vista previa del libro...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Crear vista previa del libro</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Detectar viñetas Pellix en todas las páginas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Administrador de páginas</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostrar u ocultar el administrador de páginas</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostrar u ocultar la consola</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Guardar para publicar...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Guardar para publicar</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Cerrar libro</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Añadir fuente</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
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
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Vista vertical</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Vista horizontal</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Viñeta siguiente</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Viñeta anterior</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Vista HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostrar u ocultar la vista HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostrar u ocultar la vista previa</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Nuevo libro infantil...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Nuevo libro infantil</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Enviar estadísticas de uso</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Activar o desactivar el envío de estadísticas de uso</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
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
        <translation>Pegar</translation>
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
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>La aplicación se cerró inesperadamente la última vez que se usó. 

 ¿Desea enviar el informe de errores a Corvex?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - Informe de errores</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Aplicación : %1 

1. Vaya a la ubicación %2

2. Adjunte los archivos %3 y %4

3. Añada cualquier otro comentario</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Comentarios</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Aplicación : %1 

 Sus comentarios siempre son bienvenidos.

 Si va a informar de un problema con la aplicación, describa los pasos que siguió cuando se produjo.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>Al detectar las viñetas se quitarán todas las viñetas Pellix existentes en el libro. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando viñetas...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>No se encontró la guía del usuario en %1.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>No se encontró ningún programa para abrir archivos PDF. La guía del usuario es %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra de herramientas de manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadatos e imagen de portada</translation>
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
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Portada *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>¿Dónde desea guardar su nuevo libro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Ubicación *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Índice HTML</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Viñetas Pellix</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Viñetas virtuales</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimiento de viñetas virtuales</translation>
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
        <translation>Crear un nuevo libro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadatos y configuración</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>¡Color no válido!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Indique una imagen de portada</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>¡El autor es obligatorio!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>¡El título es obligatorio!</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Seleccionar carpeta del cómic</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Elegir imagen de portada</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Elegir índice HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>ADVERTENCIA : los estilos de borde solo funcionan en páginas creadas con %1</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Se necesita una imagen de portada. Si lo prefiere, puede cambiarla más adelante.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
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
        <translation>Añadir páginas</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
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
        <translation>Añadir páginas</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Error al analizar el OPF: %1 en la línea %2, columna %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>No se pudo abrir %1. No se encontró un OPF válido.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra de herramientas de página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propiedad de página</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Edítelo para cambiar el nombre de la página en el NCX</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Edítelo para cambiar el orden de las páginas</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecciónelo para cambiar las propiedades de página en el Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página normal</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Enfrentada izquierda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Enfrentada derecha</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Doble página - izquierda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Doble página - derecha</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configuración de detección de viñetas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Ignorar la configuración del libro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Excluir de la detección de viñetas</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margen izquierdo:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Combinar rectángulos superpuestos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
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
        <translation>Administrador de viñetas</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Eliminar viñeta</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Eliminar todas las viñetas</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controles del administrador de viñetas</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Eliminar vista de viñeta y texto</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Número de viñeta:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Eliminar viñeta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>¿Seguro que desea eliminar todas las viñetas?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Eliminar todas las viñetas</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>¿En qué idioma está su libro?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Seleccione el idioma del libro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikáans</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaciano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Noruego bokmål</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretón</translation>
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
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frisón</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frisón septentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frisón oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgués</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Noruego nynorsk</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provenzal</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Escocés</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélico escocés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>¿Desea crear una vista de viñetas de Pellix?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recomendado) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>¿Qué orientación tiene su libro?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>¿En qué sentido se pasan las páginas de su libro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>¿Qué tamaño de lienzo tiene su libro (resolución original)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>an:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>al:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>¿Desea añadir imágenes HD? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Sí  (esta función necesita al menos 2 GB de RAM)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Crear un nuevo libro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Selección de viñetas</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>El idioma del libro determina los valores predeterminados de varias opciones del libro.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Para el sentido de paso de página, elija De izquierda a derecha o De derecha a izquierda según el sentido en que quiera que los lectores pasen las páginas.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>La resolución original refleja las dimensiones completas de la imagen. Los valores predeterminados son ancho: 1200 px, alto: 1920 px. &lt;br/&gt;El valor máximo permitido para ambos es 1920 px. Si las imágenes son más anchas o más altas que 1920 px, indique valores reducidos que respeten la relación de aspecto de sus imágenes. Pellix mantendrá la relación de aspecto del libro según los valores que indique.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Así podrá usar imágenes HD al añadir páginas a su libro Pellix. Esta función necesita al menos 2 GB de RAM</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Los cómics y los mangas empiezan aquí: «Sí» crea un cómic y «No», un manga.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Vista de viñeta:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Área activa:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra de herramientas de viñeta</translation>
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
        <translation>ancho (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>alto (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Error: no se encontró el origen en %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Error: ¡no se encontró el origen!</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Abriendo Pebo: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo abierto: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>¡No se pudo escalar ni copiar la imagen de portada!</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>No se encontró el programa: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>El compilador de libros se detuvo inesperadamente: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>No se pudo guardar el archivo en la ubicación indicada. Se guardó en %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>El compilador de libros terminó sin escribir el libro %1.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>El libro se guardó en %1.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>¡Archivo CSS de solo lectura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>¡El archivo no es accesible o no existe!</translation>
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
        <translation>No se pudo escribir la hoja de estilo del libro %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>ADVERTENCIA: resolución original no válida</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>No se pudo guardar el libro</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>No se pudo guardar el índice %1</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>No se pudo copiar la fuente %1</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>No se pudo escribir la hoja de estilo de fuentes %1</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>No se pudo cambiar el nombre de los archivos de página; el libro no se guardó.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>Archivo demasiado grande: %1 (no se abren archivos de página de más de %2 MB)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Error al cargar %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Error al escalar la imagen</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>No se pudo guardar la miniatura escalada de %1</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>No se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>No se pudo guardar la imagen original %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>No se pudo guardar la imagen escalada %1</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>No se pudo mover el texto de las páginas: el editor de páginas no está disponible.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>El traslado del contenido se detuvo en la página %1: no se pudo cargar la página.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>El traslado del contenido se detuvo en la página %1: no se pudo modificar la página.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>Las páginas cuyo contenido ya se había trasladado se restablecieron como estaban.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Falta el contenido de la miniatura</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>No se pudo obtener la miniatura </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Error al escalar la miniatura</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>No se pudo copiar el archivo de imagen en el libro: %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>El archivo de imagen no existe: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>La imagen de página %1 no está dentro de la carpeta del libro</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Error al extraer las imágenes del PDF</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>No se pudo guardar la página %1</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>No se pudo escribir la hoja de estilo de la página %1</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>No se encuentra Pellix Previewer en su equipo. Si necesita instalarlo, visite </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Si Pellix Previewer está instalado, indique su ubicación con el comando Preferencias y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>No se encuentra Pellix Previewer en su equipo.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Si Pellix Previewer está instalado, indique su ubicación con el comando Preferencias y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Espere. Todavía se está procesando una imagen.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Error al extraer las imágenes del TIFF</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Hay una actualización disponible para %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>¿Desea instalar esta actualización? Se le pedirá que guarde los libros abiertos.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>No se encontró la página enfrentada o doble correspondiente. [ %1 ] vuelve a ser una página simple.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>+ Clase</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>+ Estilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Elimina el elemento actual</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra de herramientas Propiedades</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Nuevo estilo</translation>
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
        <translation>Familia de fuentes</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Alto de línea</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra de herramientas de texto enriquecido</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Insertar imágenes</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Archivos de imagen (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Escriba una palabra clave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nombre de categoría</translation>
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
        <translation>General</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Editar vista de viñeta</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Resultado de la detección de texto</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Generar ventanas</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Crear un nuevo libro infantil</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>No se encuentra el archivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>No se puede obtener la información del archivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>No se puede escribir el archivo: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 ocupa más de %2 bytes descomprimido; la extracción se detuvo en %3</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Error al cerrar el archivo: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 ocupa %2 bytes descomprimido, más de los %3 permitidos; no se ha extraído</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>No se puede crear la carpeta %1 en %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>No se puede crear la carpeta: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>¡Error al extraer el archivo %1!</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Resultados de la validación</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Abrir un libro existente...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Crear un nuevo libro infantil...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Crear un nuevo cómic...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>¿Seguro que desea cancelar?</translation>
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
