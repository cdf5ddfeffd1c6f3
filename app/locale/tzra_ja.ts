<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>リビジョン: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>ページの追加</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;注意:&lt;/span&gt; ページを追加すると、それ以降のページはすべて並べ替えられます。この操作は元に戻せません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>本の先頭</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>本の末尾</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>ページの前</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>ページの後</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>ページの左右の間</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>空白ページを追加</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>本に保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>本を開く</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>OPF ファイル (*.opf);;PEBO ファイル (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>このコンピューターで本の変更を保存した場合は、OPF ファイルを開いてください。</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 を開いています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>パスに入力した文字はサポートされていません。句読点やその他の特殊文字は使わないでください。</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>本の種類を選択</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 は不明な形式のため開けません。</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>絵本</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>この本を開けません</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>この本を開けません。%1 で作成された本ではありません。</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>コンピューターのメモリが不足しています。</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>他のアプリケーションを閉じるか、システムメモリを増やしてください。</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>本が最大サイズの 650MB を超えました。</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>本のビルドを続けるには、ページを削除するか画像のサイズを小さくしてください。</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>出版用に保存</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>電子書籍 (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>本を保存できなかったため、ビルドしませんでした。</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>お待ちください。本をビルドしています。</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>本を検証しています...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>Pellix ベンダーサービス</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Pellix で出版:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Pellix のセルフパブリッシングサービスである %1 を使うと、簡単な 3 つのステップで本を出版できます:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. QRN にサインインします。アカウントがない場合は作成します。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. 新しいタイトルを追加し、詳細 (タイトル、著者、対象年齢と学年、表紙、販売地域) を入力して出版します。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. QRN のマーケティングツールと登録プログラムで、より多くの読者に届けます。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;すでに Pellix と取引のある出版社は、代わりに %1 をご利用ください。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>本を保存できませんでした。</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>本を保存できませんでした。次のファイルに書き込めませんでした:

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>フォルダーのパスの設定中に不明なエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>%1 へのアクセス許可がありません</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>空のフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>パスに入力した文字はサポートされていません。句読点やその他の特殊文字は使わないでください。</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 が存在する必要があります</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>ページマネージャー</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>本の設定</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>ページの設定</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>アイコン表示</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>ページの追加</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>カスタムページを追加</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>空白ページを追加...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>空白ページを追加</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>メタデータの設定</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>見開き一枚絵</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>見開き一枚絵に設定</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>向かい合わせページ</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>向かい合わせページに設定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>すべて見開き一枚絵に設定</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>すべて向かい合わせページに設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>%1 から画像を読み込んでいます &lt;br/&gt; しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>ページを追加しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
破損している可能性があるため、1 つ以上の画像をスキップしました:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
%1x%2 より小さいため、1 つ以上の画像をスキップしました: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>ページを追加しています...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>画像 %1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>PDF %1 の読み込みエラー</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>TIFF %1 の読み込みエラー</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>ページを処理しています...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>ページ %1/%2 を処理しています: %3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>クリーンアップしています...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>画像ファイルが存在しません %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>空白ページを追加しています...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>表紙の画像をコピーできませんでした！</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>ページを削除して保存</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>選択範囲を削除して本を更新しています...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
次のファイルはページとして追加できませんでした:

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>パスワードで保護されています。</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>ページがありません。</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>ファイルが破損しているか、PDF ファイルではありません。</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>ファイルが破損しているか、TIFF ファイルではありません。</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>ページを取り出せませんでした。</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>絵本</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>コマ</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>モードを変更すると画像の品質が下がる場合があります。続行しますか？</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>ページ固有の CSS</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>CSS を編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>次のスタイルシートを保存できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>選択した PDF は読み込めません。破損している可能性があります。別の PDF を選択してください。</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>表紙とページを追加しましょう。次のいずれかを選択してください:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>表紙を含む本全体を PDF から読み込みます。
PDF の最初のページが本の表紙になります。</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>別の画像ファイルから表紙を読み込みます。
 完了したら、ページの追加を始められます。</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>表紙の画像を選択...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>表紙とページを追加する</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;本にページを追加できるようになりました。ページには画像ファイルまたは PDF ファイルを使用できます。&lt;br/&gt;&lt;br/&gt;&lt;b&gt;ヒント&lt;/b&gt;: 複数の画像を選択すると、ファイル名のアルファベット順に追加されます。画像には連番を付けておくと確実です (image 01、image 02 など)。&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>PDF から本を作成...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>表紙の画像を選択...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>表紙の画像を置き換え...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>表紙の画像を選択...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>画像を読み取れませんでした。選択した画像ファイルが破損している可能性があります。表紙の画像は更新されていません。 </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>表紙: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>表紙の画像を置き換え...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>PDF を処理しています...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>%1 から画像を読み込んでいます &lt;br/&gt; しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>選択した PDF にはページが 1 つしかないため、本を作成できません。この PDF のページを本の表紙に使う場合は [OK] をクリックしてください。本に別の PDF を使う場合は [キャンセル] をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>コミックツールバー</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>このページは %1 で作成されていないため、コマを検出すると一部の情報が失われます。画像は保持されます。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>このページではコマ検出が既に行われています。</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>これらをすべて破棄しますか？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>コマを検出しています...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>コマを検出</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>コマを自動検出</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>コマを並べ替え</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>タップ領域をドラッグ</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>コマビューの自動調整</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>プロパティの表示/非表示</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>コマを編集</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>拡大率の設定</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>コマを表示</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS を編集</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>コミックの読み込み</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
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
        <translation>詳細情報</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation>プログラムが見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;: ページを削除するとファイルが保存され、操作を元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>ファイルを完全に削除</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>選択したページは、2 つのページ画像を左右に並べた向かい合わせページです。両側を削除しますか、それとも片側だけを削除しますか？</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>両側</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>左側のみ</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>右側のみ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;:  ページを削除するとファイルが保存され、操作を元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>ページを削除して保存</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;:  向かい合わせページの片側を削除すると、それ以降のページはすべて並べ替えられます。この操作は元に戻せません。ページを復元するには、もう一度読み込む必要があります。</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>OPF ファイルが %1 に見つかりません</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>container.xml を開けません</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>EPUB ファイルを開けません。%1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>エラー: %1 が見つかりません！</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>警告: %1 が見つかりません！</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 は %2 に設定されています</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>エラー: 固定レイアウトの本ではありません</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>フォントマネージャー</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>代替フォント</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>本に埋め込まれたフォントの一覧を更新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>フォントマネージャーのコントロール</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>無効なフォントファイル %1 を追加しようとしました</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>フォントの一覧を更新しています...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>スタイルシート %2 のフォント %1 を置き換えられませんでした</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>本のパッケージ %1 を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>フォントを拡大</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>フォントを縮小</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>XML テキストが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>XML テキストでエンティティが宣言されています。エンティティは使用できません</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>XML 要素の入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>画像を選択して [置き換え] ボタンをクリックすると、画像を置き換えられます</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>画像を置き換え</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>画像マネージャー</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>画像を選択して [置き換え] ボタンをクリックすると、画像を置き換えられます</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>画像を置き換え</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>置き換えられるのは本のフォルダー内の画像だけです。</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>置き換える画像を選択</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>画像 (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>選択したファイルは画像として読み取れません。</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>この画像は解像度が高すぎます。解像度が 1200 X 1920 未満の画像に置き換えてください。</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>この画像は元の画像と縦横比が異なります。問題が起きる可能性があります。続行しますか？</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>現在の画像ファイルをバックアップできません。画像を置き換えられませんでした。</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>現在の画像ファイルを削除できません。画像を置き換えられませんでした。</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>現在の画像のサムネイルファイルを置き換えられません。画像を削除できませんでした。</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>選択したファイルを新しい場所にコピーできません。画像を置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>元の画像を戻せませんでした。画像は %1 に保存されています。</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>[ページの設定] ボタンをクリックすると、見開き一枚絵や向かい合わせページを作成できます。</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>Pellix コマビューを作成できるようになりました。コマビューを追加するには、画像上の任意の場所を右クリックして次を選択します: </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>新しい Pellix コマ。</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>ページを読み込みました</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>テキストポップアップで本を充実させるには、テキストツールバーの &lt;b&gt;ポップアップを追加&lt;/b&gt; ボタンと &lt;b&gt;テキストを追加&lt;/b&gt; ボタンを使います。</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>ページにテキストを追加</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>ポップアップを追加</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>ページにポップアップを追加</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>ポップアップを削除</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>ポップアップとテキストを削除</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>テキストを削除</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>ポップアップを作成</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>テキストを自動検出</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>ポップアップ内のテキストを検出</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS を編集</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>読者がダブルタップするとテキストポップアップが開く領域をページ上に作成します。ポップアップには大きな文字が表示され、小さな端末でも読みやすくなります。</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>ポップアップにテキストを追加するには、[ポップアップを表示] ボタンをクリックします。</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>テキストが検出されませんでした。</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>テキストを検出しています...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>このページは表示できません。ページのファイルは変更されません。</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>本の詳細を入力する</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>本の詳細を入力してください:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>著者:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>出版社:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>本の言語は何ですか？</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>本の言語を選択してください</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>本をどこに保存しますか？</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>絵本のフォルダーを選択</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>本の言語によって、さまざまな本の設定の既定値が決まります。</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>入力した文字は本のタイトルに使えません。この文字は削除されました。</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>本の詳細</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>本の向きとレイアウト</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>表紙の画像</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>画像2枚を左右に並べる</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>画像を1枚ずつ</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>本のレイアウトを選ぶ</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>本は横向きですか、縦向きですか？</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>Pellix でページ画像をどのように表示しますか？</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>最初のページ画像を右側と左側のどちらに置きますか？</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>ページにテキストを追加</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>ポップアップを追加</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>ページにポップアップを追加</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>両端揃え</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>拡大の設定</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>コマの拡大レベル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML プレビュー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 編集</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>端末モード</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>本のプレビュー(&amp;B)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>ファイルツールバー</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>表示ツールバー</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>新しいコミック...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>About Panelloom</source>
        <translation>Panelloom について</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>本のプレビューを作成...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>本のプレビューを作成</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>すべてのページで Pellix コマを検出</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>ページマネージャー</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>ページマネージャーの表示/非表示</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>コンソールの表示/非表示</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>出版用に保存...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>出版用に保存</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>本を閉じる</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>フォントを追加</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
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
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>縦向き表示</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>横向き表示</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML 表示</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML 表示の表示/非表示</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>プレビューの表示/非表示</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>新しい絵本...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>新しい絵本</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>使用状況データを送信</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>使用状況データの送信を有効または無効にします</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>前回の使用時にアプリケーションが予期せず終了しました。 

 エラーレポートを Corvex に送信しますか？</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - クラッシュレポート</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>アプリケーション: %1 

1. 次の場所に移動してください: %2

2. ファイル %3 と %4 を添付してください

3. その他のコメントがあれば記入してください</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 フィードバック</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>アプリケーション: %1 

 フィードバックをお待ちしています。

 アプリケーションの問題を報告する場合は、問題が発生したときの操作手順を記入してください。</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>コマを検出すると、本にある既存の Pellix コマがすべて削除されます。続行しますか？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>コマを検出しています...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>%1 にユーザーガイドが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>PDF ファイルを開くプログラムが見つかりませんでした。ユーザーガイドは %1 にあります。</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>マンガツールバー</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>メタデータと表紙の画像</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>タイトル *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>著者 *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版社</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>表紙の画像 *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>新しい本をどこに保存しますか？</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>場所 *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML 目次</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Pellix コマ</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>枠線の幅</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>仮想コマ</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>仮想コマの移動方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>無効な色です！</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>表紙の画像を指定してください</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>著者は必須です！</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>タイトルは必須です！</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>コミックのフォルダーを選択</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>表紙の画像を選択</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML 目次を選択</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>警告: 枠線のスタイルは %1 で作成したページでのみ有効です</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>表紙の画像が必要です。表紙の画像は後から変更することもできます。</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>ページの追加を開始</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>ページの追加を開始</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF の解析エラー: %1 (%2 行、%3 列)</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>%1 を開けませんでした。有効な OPF が見つかりません。</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>ページツールバー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>ページのプロパティ</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>NCX のページ名を変更するには編集します</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>ページの順序を変更するには編集します</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>spine のページのプロパティを変更するには選択します</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>標準ページ</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>向かい合わせページ (左)</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>向かい合わせページ (右)</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>見開き一枚絵 - 左</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>見開き一枚絵 - 右</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>本の設定を上書き</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>コマ検出から除外</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>左余白:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>右余白</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>上余白</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>下余白</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>重なった四角形を結合</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>ページ:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>コママネージャー</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>コマを削除</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>すべてのコマを削除</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>コママネージャーのコントロール</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>コマビューとテキストを削除</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>コマ番号:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>コマを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>すべてのコマを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>すべてのコマを削除</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>本の言語は何ですか？</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>本の言語を選択してください</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>アフリカーンス語</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>アルザス語</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>ノルウェー語 (ブークモール)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>ブルトン語</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>コーンウォール語</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>コルシカ語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>フリジア語</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>北フリジア語</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>東フリジア語</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>アイルランド語</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>ルクセンブルク語</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>マン島語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>ノルウェー語 (ニーノシュク)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>プロバンス語</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>ロマンシュ語</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>スコットランド語</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>スコットランド・ゲール語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>アイスランド語</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>ウェールズ語</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>Pellix コマビューを作成しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(推奨) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>本の向きは何ですか？</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>固定しない</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>本のページめくりの方向は何ですか？</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>本のキャンバスサイズ (元の解像度) はいくつですか？</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>HD 画像を追加しますか？ </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>はい  (この機能には 2GB 以上の RAM が必要です)</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>コマの選択</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>本の言語によって、さまざまな本の設定の既定値が決まります。</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>ページめくりの方向には、読者にページをめくってほしい方向に合わせて [左から右] または [右から左] を選択します。</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>元の解像度のサイズは、画像の全体の寸法を表します。既定値は幅 1200 px、高さ 1920 px です。&lt;br/&gt;どちらの設定も最大値は 1920 px です。画像の寸法が 1920 px より幅広いか高い場合は、画像の正しい縦横比で縮小した値を入力してください。Pellix は入力された値に基づいて本の縦横比を維持します。</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>ページを Pellix の本に追加するときに HD 画像を使えるようにします。この機能には 2GB 以上の RAM が必要です</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>コミックもマンガもここから始めます。「はい」でコミック、「いいえ」でマンガを作成します。</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>コマビュー:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>アクティブ領域:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>コマツールバー</translation>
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
        <translation>幅 (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>高さ (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>内部エラー: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>エラー: %1 にソースが見つかりません</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>エラー: ソースが見つかりません！</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>Pebo を開いています: </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>Pebo を開きました: %1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>表紙の画像を拡大縮小またはコピーできませんでした！</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>プログラムが見つかりません: %1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>本のコンパイラーが予期せず停止しました: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>指定した場所にファイルを保存できませんでした。保存先: %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>本のコンパイラーは本 %1 を書き出さずに終了しました。</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>本を %1 に保存しました。</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>読み取り専用の CSS ファイルです！</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>ファイルにアクセスできないか、存在しません！</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>ページ-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>本のスタイルシート %1 を書き込めませんでした</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>警告: 元の解像度が無効です</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>本を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>目次 %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>フォント %1 をコピーできませんでした</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>フォントのスタイルシート %1 を書き込めませんでした</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>ページファイルの名前を変更できなかったため、本は保存されませんでした。</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>ファイルが大きすぎます: %1 (%2 MB を超えるページファイルは開きません)</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>画像を拡大縮小できませんでした</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>%1 の縮小サムネイル画像を保存できませんでした</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>画像を読み取れません %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>実際の画像 %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>拡大縮小した画像 %1 を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>ページのテキストを移動できませんでした: ページエディターを使用できません。</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>ページの内容の移動がページ %1 で停止しました: ページを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>ページの内容の移動がページ %1 で停止しました: ページを変更できませんでした。</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>内容を移動済みのページは元の状態に戻しました。</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>サムネイルの内容がありません</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>サムネイルを取得できませんでした </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>サムネイルを拡大縮小できませんでした</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>画像ファイルを本 %1 にコピーできませんでした</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>画像ファイルが存在しません %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>ページ画像 %1 が本のフォルダー内にありません</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF の画像を抽出できませんでした</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>ページ %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>ページのスタイルシート %1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>このコンピューターに Pellix Previewer が見つかりません。インストールする必要がある場合は、次のページにアクセスしてください: </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>。&lt;br /&gt; Pellix Previewer がインストールされている場合は、[環境設定] コマンドでその場所を指定してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>このコンピューターに Pellix Previewer が見つかりません。</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; Pellix Previewer がインストールされている場合は、[環境設定] コマンドでその場所を指定してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>お待ちください。まだ画像を処理しています。</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF の画像を抽出できませんでした</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>%1 の更新プログラムを利用できます。</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>この更新プログラムをインストールしますか？ 開いている本を保存するよう求められます。</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>対応する向かい合わせページまたは見開き一枚絵が見つかりません。[ %1 ] を単一ページに戻します。</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しいクラス</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新しいスタイル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>現在の項目を削除します</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>プロパティツールバー</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しいクラス</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新しいスタイル</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>フォントファミリー</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>行の高さ</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>リッチテキストツールバー</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>画像ファイル (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>カテゴリ名</translation>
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
        <translation>全般</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>コマビューを編集</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>テキスト検出の結果</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>ポップアップを自動生成</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>はじめに</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>ファイルが見つかりません: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>ファイル情報を取得できません: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>ファイルを開けません: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>ファイルを書き込めません: </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 は展開すると %2 バイトを超えます。%3 で抽出を停止しました</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>ファイルを閉じる際にエラーが発生しました: </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 は展開すると %2 バイトになり、上限の %3 を超えるため抽出しませんでした</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>%2 の下にディレクトリ %1 を作成できません</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>ディレクトリを作成できません: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>ファイル %1 を抽出できませんでした！</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>検証結果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>既存の本を開く...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>新しい絵本を作成...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>新しいコミックを作成...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>キャンセルしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
</context>
</TS>
