<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Из ревизии: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Добавить страницы</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Примечание.&lt;/span&gt; При добавлении страницы все следующие страницы будут переупорядочены. Это действие нельзя отменить.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>В начало книги</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>В конец книги</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Перед страницей</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>После страницы</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Между сторонами страницы</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Добавить пустую страницу</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>В книге есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Открыть книгу</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>Файлы OPF (*.opf);;Файлы PEBO (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Если вы сохраняли изменения книги на этом компьютере, откройте OPF-файл.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Открытие %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Введённый в пути символ не поддерживается. Не используйте знаки препинания и другие специальные символы.</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>Выбор типа книги</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 имеет неизвестный формат и не может быть открыт.</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>Комикс</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>Детская книга</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Не удаётся открыть эту книгу</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Не удаётся открыть эту книгу. Она создана не в %1.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>На компьютере не хватает памяти.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Закройте другие приложения или увеличьте объём памяти.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Книга превысила максимальный размер 650 МБ.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Удалите страницы или уменьшите размер изображений, чтобы продолжить сборку книги.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Сохранить для публикации</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>Электронные книги (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Не удалось сохранить книгу, поэтому она не собрана.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Подождите. Идёт сборка книги.</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Проверка книги...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>службу для поставщиков Pellix</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Публикация в Pellix:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Используйте %1, службу самостоятельной публикации Pellix, чтобы опубликовать книгу в три простых шага:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. Войдите в QRN или создайте учётную запись, если у вас её ещё нет.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. Добавьте новое издание, укажите сведения о нём (название, автор, возраст и класс читателей, обложка и регионы продаж) и опубликуйте его.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. Привлекайте больше читателей с помощью маркетинговых инструментов QRN и его программы участия.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Издателям, которые уже работают с Pellix, следует вместо этого использовать %1.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Не удалось сохранить книгу.</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>Не удалось сохранить книгу. Не удалось записать эти файлы:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Неизвестная ошибка при задании пути к папке: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Нет прав доступа к %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Укажите пустую папку.</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Введённый в пути символ не поддерживается. Не используйте знаки препинания и другие специальные символы.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 должен существовать</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Менеджер страниц</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Вид списком</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Вид значками</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Добавить страницы</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Добавить настраиваемые страницы</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Добавить пустую страницу...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Добавить пустую страницу</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Настройки метаданных</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Настройки обнаружения кадров</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Единый разворот</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Сделать единым разворотом</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Парные страницы</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Сделать парными страницами</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Сделать все страницы едиными разворотами</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Сделать все страницы парными</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Импорт изображений из %1 &lt;br/&gt; Подождите, это может занять некоторое время...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Добавление страниц...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Одно или несколько изображений пропущены, так как они могут быть повреждены:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Одно или несколько изображений пропущены, так как они меньше %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Добавление страниц...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Импорт изображения %1...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Ошибка импорта PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Ошибка импорта TIFF %1</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Обработка страниц...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Обработка страницы %1 из %2: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Файл изображения не существует: %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Добавление пустой страницы...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Не удалось скопировать изображение обложки!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Удалить страницу и сохранить</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Удаление выделенного и обновление книги...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
Не удалось добавить эти файлы как страницы:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>Файл защищён паролем.</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>В файле нет страниц.</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>Файл повреждён или не является файлом PDF.</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>Файл повреждён или не является файлом TIFF.</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>Не удалось извлечь из файла ни одной страницы.</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Комикс</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Для детей</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и настройки</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Смена режима может ухудшить изображения. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS страницы</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>Не удалось сохранить эти таблицы стилей:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Выбранный PDF-файл не удаётся импортировать, возможно, он повреждён. Выберите другой PDF-файл.</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Пора добавить обложку и страницы. Выберите один из вариантов:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>Импортировать всю книгу вместе с обложкой из PDF.
Первая страница PDF станет обложкой книги.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>Импортировать обложку из файла изображения.
 После этого можно начать добавлять страницы.</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>Выбрать обложку...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание новой детской книги</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Обложка и страницы</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Теперь можно добавлять страницы в книгу. Страницы можно взять из файлов изображений или из PDF-файла. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;СОВЕТ&lt;/b&gt;. Если выбрать несколько изображений, они будут добавлены в алфавитном порядке имён файлов. Для лучшего результата пронумеруйте изображения по порядку (изображение 01, изображение 02 и т. д.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Создать книгу из PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Выберите изображение обложки...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Замените изображение обложки...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Выберите изображение обложки...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Не удалось прочитать изображение — выбранный файл, возможно, повреждён. Обложка не обновлена. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Обложка: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Заменить обложку...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>Обработка PDF...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Импорт изображений из %1 &lt;br/&gt; Подождите, это может занять некоторое время...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Не удаётся создать книгу: в выбранном PDF-файле только одна страница. Нажмите «OK», чтобы использовать эту страницу PDF как обложку книги. Нажмите «Отмена», чтобы выбрать для книги другой PDF-файл.</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>Панель комикса</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Эта страница создана не в %1, поэтому при обнаружении кадров часть сведений будет потеряна. Изображение сохранится.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>Кадры на этой странице уже обнаружены.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Удалить все эти кадры?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Обнаружение кадров...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Обнаружить кадры</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Обнаружить кадры автоматически</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Настройки обнаружения кадров</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Упорядочить кадры</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Перетащить зону касания</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Автоподгонка покадрового просмотра</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Показать или скрыть свойства</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Изменить кадр</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Задать коэффициент увеличения</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Показать кадр</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Импорт комикса</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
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
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Программа не найдена: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>Вы действительно хотите удалить?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Примечание&lt;/b&gt;. После удаления страницы файл будет сохранён, и отменить действие будет нельзя.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Удалить файл безвозвратно</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>Выбранная страница — пара страниц из двух изображений, расположенных рядом. Удалить обе стороны пары или только одну?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Обе стороны</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Только левую сторону</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Только правую сторону</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Примечание&lt;/b&gt;.  После удаления страницы файл будет сохранён, и отменить действие будет нельзя.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Удалить страницу и сохранить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Примечание&lt;/b&gt;.  При удалении одной стороны пары страниц все следующие страницы будут переупорядочены. Это действие нельзя отменить. Чтобы восстановить страницу, её нужно будет импортировать заново.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF-файл НЕ найден в %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Не удаётся открыть container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Не удаётся открыть файл EPUB. %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Ошибка: %1 не найден!</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Предупреждение: %1 не найден!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 имеет значение %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Ошибка: книга не с фиксированной вёрсткой</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Менеджер шрифтов</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Запасной</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Обновить список встроенных в книгу шрифтов</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Управление шрифтами</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Попытка добавить недопустимый файл шрифта %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Обновление списка шрифтов...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>Не удалось заменить шрифт %1 в таблице стилей %2</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>Не удалось сохранить пакет книги %1</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Увеличить шрифт</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Уменьшить шрифт</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>Размер текста XML превышает %1 байт</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>В тексте XML объявлены сущности, а они не допускаются</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>Вложенность элементов XML превышает %1 уровней</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Выберите изображение и нажмите кнопку «Заменить», чтобы заменить его</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Заменить изображение</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Менеджер изображений</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>Выберите изображение и нажмите кнопку «Заменить», чтобы заменить его</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Заменить изображение</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>Заменять можно только изображения из папки книги.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Выбор заменяющего изображения</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Изображения (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>Выбранный файл не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>У изображения слишком высокое разрешение. Попробуйте заменить его изображением с разрешением меньше 1200 X 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Пропорции этого изображения отличаются от пропорций исходного. Это может вызвать проблемы. Продолжить?</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>Не удаётся создать резервную копию текущего файла изображения. Замена не выполнена.</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>Не удаётся удалить текущий файл изображения. Замена не выполнена.</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>Не удаётся заменить миниатюру текущего изображения. Удаление не выполнено.</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Не удаётся скопировать выбранный файл в новое место. Замена не выполнена.</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>Не удалось вернуть исходное изображение. Оно сохранено в %1.</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Чтобы создать единые развороты или парные страницы, нажмите кнопку «Страница».</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Теперь можно создавать покадровый просмотр Pellix. Чтобы добавить кадр, щёлкните правой кнопкой мыши в любом месте изображения и выберите </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>Новый кадр Pellix.</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>Страницы успешно импортированы</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Чтобы дополнить книгу всплывающими окнами с текстом, используйте кнопки &lt;b&gt;Всплывающее окно&lt;/b&gt; и &lt;b&gt;Добавить текст&lt;/b&gt; на панели текста.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Добавить текст на страницу</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Добавить всплывающее окно</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Добавить всплывающее окно на страницу</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Удалить всплывающее окно</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Удалить всплывающее окно и текст</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Удалить текст</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Создать всплывающее окно</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Распознать текст автоматически</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Распознать текст во всплывающем окне</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>На странице создаётся область, двойное касание которой открывает всплывающее окно с текстом. В нём текст крупнее, и его легче читать на небольших устройствах.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Чтобы добавить текст во всплывающее окно, нажмите кнопку «Просмотреть всплывающее окно».</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>Текст не обнаружен.</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>Распознавание текста...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>Эту страницу невозможно показать. Её файл остаётся без изменений.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание новой детской книги</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Сведения о книге</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Укажите сведения о книге:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>обязательно</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Издатель:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательно</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>На каком языке ваша книга?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Выберите язык книги</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Где сохранить книгу?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Выбор папки для детской книги</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>От языка книги зависят значения по умолчанию для ряда её настроек.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Введённый символ не поддерживается в названии книги. Символ удалён.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и настройки</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Сведения о книге</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Ориентация и макет книги</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Обложка</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Два изображения рядом</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>По одному изображению</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание новой детской книги</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Макет книги</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Какая ориентация у книги: альбомная или книжная?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Как показывать изображения страниц на Pellix?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Где должна быть первая страница: справа или слева?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Добавить текст на страницу</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Добавить всплывающее окно на страницу</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Уровень увеличения кадра</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Дизайн</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Просмотр HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Комиксы</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Режим устройства</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Просмотр книги</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Панель «Файл»</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Панель «Вид»</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Новый комикс...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>О программе Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Создать просмотр книги...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Создать просмотр книги</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>Обнаружить кадры Pellix на всех страницах</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Настройки обнаружения кадров</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Менеджер страниц</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Показать или скрыть менеджер страниц</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Показать или скрыть консоль</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Сохранить для публикации...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Сохранить для публикации</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Закрыть книгу</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Добавить шрифт</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Книжный вид</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Альбомный вид</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Вид HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Показать или скрыть вид HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Показать или скрыть просмотр</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Новая детская книга...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Новая детская книга</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Отправлять статистику использования</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Включить или отключить отправку статистики использования</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>При последнем использовании приложение неожиданно завершило работу. 

 Отправить отчёт об ошибке в Corvex?</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 — отчёт о сбое</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>Приложение: %1 

1. Перейдите в папку %2

2. Приложите файлы %3 и %4

3. Добавьте любые другие комментарии</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 — отзыв о %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Приложение: %1 

 Мы всегда рады вашим отзывам.

 Если вы сообщаете о проблеме с приложением, опишите действия, которые привели к ней.</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>При обнаружении кадров будут удалены все существующие кадры Pellix в книге. Продолжить?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Обнаружение кадров...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>Руководство пользователя не найдено в %1.</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>Не найдена программа для открытия файлов PDF. Руководство пользователя: %1.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Панель манги</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Метаданные и обложка</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Название *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Автор *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Обложка *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Где сохранить новую книгу?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Папка *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Оглавление HTML</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Кадры Pellix</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Виртуальные кадры</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Движение по виртуальным кадрам</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Создание новой книги</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и настройки</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Недопустимый цвет!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Укажите изображение обложки</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Автор обязателен!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Название обязательно!</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Выбор папки для комикса</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Выбор изображения обложки</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Выбор оглавления HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>ВНИМАНИЕ: стили рамки работают только на страницах, созданных в %1</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Нужно изображение обложки. При желании его можно сменить позже.</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Добавить страницы</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Добавить страницы</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Ошибка разбора OPF: %1 в строке %2, столбце %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Не удалось открыть %1. Допустимый OPF не найден.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Панель страницы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Стр.</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Измените, чтобы сменить имя страницы в NCX</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Измените, чтобы сменить порядок страниц</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Выберите, чтобы изменить свойства страницы в spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Обычная страница</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Парная — левая</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Парная — правая</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Единый разворот — левая</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Единый разворот — правая</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Настройки обнаружения кадров</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Заменить настройку книги</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Исключить из обнаружения</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Поле слева:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Поле справа</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Поле сверху</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Поле снизу</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Объединять перекрывающиеся прямоугольники</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Менеджер кадров</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Удалить кадр</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Удалить все кадры</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Управление кадрами</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Удалить кадр и текст</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>Номер кадра:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Удалить кадр</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Вы действительно хотите удалить все кадры?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Удалить все кадры</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>На каком языке ваша книга?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Выберите язык книги</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Эльзасский</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Норвежский (букмол)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Бретонский</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Корнский</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Фризский</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Севернофризский</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Восточнофризский</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Люксембургский</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Мэнский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Норвежский (нюнорск)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Провансальский</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Романшский</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Шотландский</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Гэльский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Создать покадровый просмотр Pellix?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(рекомендуется) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Какая ориентация у книги?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Не закреплена</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>В какую сторону листаются страницы?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Каков размер холста книги (исходное разрешение)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>Ш:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>В:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Добавить изображения HD? </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Да  (требуется не менее 2 ГБ ОЗУ)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Создание новой книги</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Выбор кадров</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>От языка книги зависят значения по умолчанию для ряда её настроек.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Выберите «Слева направо» или «Справа налево» в зависимости от того, в какую сторону читатели должны листать страницы.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Исходное разрешение отражает полные размеры изображения. Значения по умолчанию: ширина 1200 px, высота 1920 px. &lt;br/&gt;Максимальное допустимое значение для каждого параметра — 1920 px. Если изображение шире или выше 1920 px, введите уменьшенные значения с правильными пропорциями изображений. Pellix сохранит пропорции книги на основе введённых значений.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Позволяет использовать изображения HD при добавлении страниц в книгу Pellix. Для этой функции требуется не менее 2 ГБ ОЗУ</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>Комиксы и манга создаются здесь: «Да» — комикс, «Нет» — манга.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Кадр:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Активная область:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Панель кадров</translation>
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
        <translation>ширина (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>высота (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Внутренняя ошибка: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Ошибка: источник не найден в %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Ошибка: источник не найден!</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Открытие Pebo: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo открыт: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Не удалось масштабировать или скопировать изображение обложки!</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>Программа не найдена: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>Компилятор книги неожиданно остановился: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Не удалось сохранить файл в указанном месте. Сохранён в %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>Компилятор книги завершился, не записав книгу %1.</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>Книга сохранена: %1.</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>CSS-файл только для чтения!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Файл недоступен или не существует!</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Страница-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>Не удалось записать таблицу стилей книги %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>ВНИМАНИЕ: недопустимое исходное разрешение</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>Не удалось сохранить книгу</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>Не удалось сохранить оглавление %1</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>Не удалось скопировать шрифт %1</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>Не удалось записать таблицу стилей шрифтов %1</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>Не удалось переименовать файлы страниц; книга не сохранена.</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>Файл слишком большой: %1 (файлы страниц больше %2 МБ не открываются)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Не удалось масштабировать изображение</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Не удалось сохранить уменьшенную миниатюру %1</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Не удаётся прочитать изображение %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Не удалось сохранить исходное изображение %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Не удалось сохранить масштабированное изображение %1</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>Не удалось перенести текст страниц: редактор страниц недоступен.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>Перенос содержимого страниц остановлен на странице %1: страницу не удалось загрузить.</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>Перенос содержимого страниц остановлен на странице %1: страницу не удалось изменить.</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>Страницы, содержимое которых уже было перенесено, восстановлены.</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Нет содержимого для миниатюры</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Не удалось получить миниатюру </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Не удалось масштабировать миниатюру</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>Не удалось скопировать файл изображения в книгу %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Файл изображения не существует: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>Изображение страницы %1 находится вне папки книги</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Не удалось извлечь изображения из PDF</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Не удалось сохранить страницу %1</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>Не удалось записать таблицу стилей страницы %1</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>Pellix Previewer не найден на компьютере. Если его нужно установить, посетите </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>.&lt;br /&gt; Если Pellix Previewer установлен, укажите его расположение с помощью команды «Параметры» и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>Pellix Previewer не найден на компьютере.</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Если Pellix Previewer установлен, укажите его расположение с помощью команды «Параметры» и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Подождите. Изображение ещё обрабатывается.</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Не удалось извлечь изображения из TIFF</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Доступно обновление %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Установить это обновление? Вам будет предложено сохранить открытые книги.</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Парная страница или единый разворот не найдены. [ %1 ] возвращается к одиночной странице.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Удаляет текущий элемент</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Панель свойств</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Классы</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Стили</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>Семейство шрифтов</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Высота строки</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Панель форматирования</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Вставить изображения</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Файлы изображений (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Название категории</translation>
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
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Изменение кадра</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Результат распознавания текста</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Автоматически создать всплывающее окно</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание новой детской книги</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Начало работы</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Не удаётся найти файл: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Не удаётся получить сведения о файле: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Не удаётся открыть файл: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Не удаётся записать файл: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 распаковывается более чем в %2 байт; извлечение остановлено на %3</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Ошибка при закрытии файла: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 распаковывается в %2 байт, больше допустимых %3; файл не извлечён</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Не удаётся создать папку %1 в %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Не удаётся создать папку: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Не удалось извлечь файл %1!</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Результаты проверки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Открыть существующую книгу...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Создать новую детскую книгу...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>Создать новый комикс...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Вы действительно хотите отменить?</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
</context>
</TS>
