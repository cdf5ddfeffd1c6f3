<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>修订版本： </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;注意：&lt;/span&gt;添加页面后，其后的所有页面都将重新排序。此操作无法撤消。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>在图书开头</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>在图书末尾</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>在页面之前</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>在页面之后</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>在页面两侧之间</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>添加空白页</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>您的图书有未保存的更改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>打开图书</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;PEBO Files (*.pebo)</source>
        <translation>OPF 文件 (*.opf);;PEBO 文件 (*.pebo)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>如果您已在此计算机上保存过图书的更改，请打开 OPF 文件。</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开 %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>路径中输入的字符不受支持。请避免使用标点符号和其他特殊字符。</translation>
    </message>
    <message>
        <source>Choose Book Type</source>
        <translation>选择图书类型</translation>
    </message>
    <message>
        <source>%1 is in an unknown format and cannot be opened.</source>
        <translation>%1 的格式未知，无法打开。</translation>
    </message>
    <message>
        <source>Comic book</source>
        <translation>漫画书</translation>
    </message>
    <message>
        <source>Children&apos;s Book</source>
        <translation>儿童图书</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>无法打开此图书</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>无法打开此图书。它不是用 %1 创建的。</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>计算机内存不足。</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>请关闭其他应用程序或增加系统内存。</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>图书已超过 650MB 的最大大小。</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>请删除页面或减小图像大小，以继续构建图书。</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>保存以供发布</translation>
    </message>
    <message>
        <source>Ebooks (*.pebo)</source>
        <translation>电子书 (*.pebo)</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>图书无法保存，因此未构建。</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>请稍候。正在构建图书。</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>正在验证图书...</translation>
    </message>
    <message>
        <source>the Pellix vendor service</source>
        <translation>Pellix 供应商服务</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Pellix:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;发布到 Pellix：&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Use %1, the Pellix self-publishing service, to publish your book in three easy steps:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;使用 Pellix 自助出版服务 %1，只需三个简单步骤即可发布您的图书：&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;1. Sign in to QRN, or create an account if you do not have one yet.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;1. 登录 QRN；如果还没有帐户，请创建一个。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;2. Add a new title, enter its details (title, author, age and grade information, cover and sales territories) and publish it.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;2. 添加新书，输入其详细信息（书名、作者、年龄和年级信息、封面及销售地区）并发布。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;3. Reach more readers with the QRN marketing tools and its enrolment programme.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;3. 借助 QRN 营销工具及其注册计划，吸引更多读者。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publishers who already work with Pellix should use %1 instead.&lt;br/&gt;</source>
        <translation>&lt;br/&gt;已与 Pellix 合作的出版商应改用 %1。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>无法保存您的图书。</translation>
    </message>
    <message>
        <source>Your book could not be saved. These files could not be written:

%1</source>
        <translation>无法保存您的图书。以下文件无法写入：

%1</translation>
    </message>
</context>
<context>
    <name>BookFolderCheck</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>设置文件夹路径时发生未知错误：%1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>无权访问 %1</translation>
    </message>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>请指定一个空文件夹。</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>路径中输入的字符不受支持。请避免使用标点符号和其他特殊字符。</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 应当存在</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>页面管理器</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>图书设置</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>图标视图</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>添加自定义页面</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>添加空白页...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>添加空白页</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>元数据设置</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>跨页</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>设为跨页</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>对开页</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>设为对开页</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>全部设为跨页</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>全部设为对开页</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>正在从 %1 导入图像 &lt;br/&gt; 请稍候，这可能需要一些时间...</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>正在添加页面...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
已跳过一张或多张可能已损坏的图像：

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
已跳过一张或多张小于 %1x%2 的图像： 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>正在添加页面...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>正在导入图像 %1...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>导入 PDF %1 时出错</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>导入 TIFF %1 时出错</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>正在处理页面...</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>正在处理第 %1 页，共 %2 页：%3</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>正在清理...</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>图像文件不存在 %1</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>正在添加空白页...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>无法复制封面图像！</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>删除页面并保存</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>正在删除所选内容并更新图书...</translation>
    </message>
    <message>
        <source>
These files could not be added as pages:

%1</source>
        <translation>
以下文件无法添加为页面：

%1</translation>
    </message>
    <message>
        <source>It is protected by a password.</source>
        <translation>此文件受密码保护。</translation>
    </message>
    <message>
        <source>It has no pages.</source>
        <translation>此文件没有页面。</translation>
    </message>
    <message>
        <source>It is damaged or is not a PDF file.</source>
        <translation>此文件已损坏或不是 PDF 文件。</translation>
    </message>
    <message>
        <source>It is damaged or is not a TIFF file.</source>
        <translation>此文件已损坏或不是 TIFF 文件。</translation>
    </message>
    <message>
        <source>No page could be taken from it.</source>
        <translation>无法从中提取任何页面。</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>漫画书</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>儿童图书</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>分格</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>更改模式可能会降低图像质量。是否继续？</translation>
    </message>
</context>
<context>
    <name>CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>页面专用 CSS</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Edit CSS</source>
        <translation>编辑 CSS</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>These style sheets could not be saved:
%1</source>
        <translation>无法保存以下样式表：
%1</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>无法导入所选 PDF，它可能已损坏。请选择其他 PDF。</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>现在来添加封面和页面。请选择以下选项之一：</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.
The first page of the PDF will be your book cover.</source>
        <translation>从 PDF 导入整本书（包括封面）。
PDF 的第一页将成为图书封面。</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.
 Once this is done, you can start adding pages.</source>
        <translation>从单独的图像文件导入封面。
 完成后即可开始添加页面。</translation>
    </message>
    <message>
        <source>Choose Cover Image...</source>
        <translation>选择封面图像...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>添加封面和页面</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;现在可以开始向图书添加页面了。页面可以来自图像文件或 PDF 文件。&lt;br/&gt;&lt;br/&gt;&lt;b&gt;提示&lt;/b&gt;：如果选择多张图像，它们将按文件名的字母顺序添加。为获得最佳效果，请按顺序为图像编号（image 01、image 02 等）。&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>从 PDF 创建图书...</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>选择封面图像...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>替换封面图像...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>选择封面图像...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>无法读取图像 - 所选图像文件可能已损坏。封面图像未更新。 </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>封面：%1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>替换封面图像...</translation>
    </message>
    <message>
        <source>Processing PDF ...</source>
        <translation>正在处理 PDF...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>正在从 %1 导入图像 &lt;br/&gt; 请稍候，这可能需要一些时间...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>无法创建图书，因为所选 PDF 只有一页。如果要将该 PDF 页面用作图书封面，请单击“确定”。如果要为图书选择其他 PDF，请单击“取消”。</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Comic Toolbar</source>
        <translation>漫画工具栏</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>此页面不是用 %1 创建的，因此检测分格会丢失部分信息。您的图像将保留。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>此页面已进行过分格检测。</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>是否全部放弃？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>正在检测分格...</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>检测分格</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>自动检测分格</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>下一格</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>上一格</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>分格排序</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>拖动点按区域</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>分格视图自动调整</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>显示/隐藏属性</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>编辑分格</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>显示分格</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑 CSS</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>导入漫画</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新建页面</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>了解详情</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
</context>
<context>
    <name>ConverterProcess</name>
    <message>
        <source>Program not found: %1</source>
        <translation>未找到程序：%1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：删除页面后将保存文件，且无法撤消此操作。</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>永久删除文件</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>所选页面是对开页，两张页面图像并排放置。要删除对开页的两侧还是仅删除一侧？</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>两侧</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>仅左侧</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>仅右侧</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：  删除页面后将保存文件，且无法撤消此操作。</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>删除页面并保存</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：  删除对开页的一侧后，其后的所有页面都将重新排序。此操作无法撤消。如果要恢复该页面，需要重新导入。</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>在 %1 中未找到 OPF 文件</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>无法打开 container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>无法打开 EPUB 文件。%1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>错误：未找到 %1！</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>警告：未找到 %1！</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 设置为 %2</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>错误：不是固定版式图书</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>字体管理器</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>后备字体</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>刷新图书中嵌入的字体列表</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>字体管理器控件</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>尝试添加无效的字体文件 %1</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>正在刷新字体列表...</translation>
    </message>
    <message>
        <source>Could not replace the font %1 in the style sheet %2</source>
        <translation>无法替换样式表 %2 中的字体 %1</translation>
    </message>
    <message>
        <source>Could not save the book&apos;s package %1</source>
        <translation>无法保存图书的包 %1</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>增大字号</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>减小字号</translation>
    </message>
</context>
<context>
    <name>GuardedXmlReader</name>
    <message>
        <source>The XML text is larger than %1 bytes</source>
        <translation>XML 文本大于 %1 字节</translation>
    </message>
    <message>
        <source>The XML text declares entities, which are not accepted</source>
        <translation>XML 文本声明了实体，而实体不被接受</translation>
    </message>
    <message>
        <source>The XML elements are nested deeper than %1 levels</source>
        <translation>XML 元素的嵌套深度超过 %1 层</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是常规文件</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>选择一张图像，然后单击“替换”按钮以替换该图像</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>替换图像</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>图像管理器</translation>
    </message>
    <message>
        <source>Select an image and click on Replace button to replace the image</source>
        <translation>选择一张图像，然后单击“替换”按钮以替换该图像</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>替换图像</translation>
    </message>
    <message>
        <source>Only images inside the book&apos;s folder can be replaced.</source>
        <translation>只能替换图书文件夹中的图像。</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>选择要替换的图像</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>图像 (*.%1)</translation>
    </message>
    <message>
        <source>The chosen file cannot be read as an image.</source>
        <translation>所选文件无法作为图像读取。</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>此图像分辨率过高。请尝试替换为分辨率低于 1200 X 1920 的图像。</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>此图像的宽高比与原始图像不同，可能会导致问题。是否仍要继续？</translation>
    </message>
    <message>
        <source>Can not backup the current image file. Image replace failed.</source>
        <translation>无法备份当前图像文件。图像替换失败。</translation>
    </message>
    <message>
        <source>Can not remove the current image file. Image replace failed.</source>
        <translation>无法移除当前图像文件。图像替换失败。</translation>
    </message>
    <message>
        <source>Can not replace the current image thumb file. Image remove failed.</source>
        <translation>无法替换当前图像的缩略图文件。图像移除失败。</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>无法将所选文件复制到新位置。图像替换失败。</translation>
    </message>
    <message>
        <source>The original image could not be put back. It is kept at %1.</source>
        <translation>无法放回原始图像。它保存在 %1。</translation>
    </message>
</context>
<context>
    <name>ImportTips</name>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>单击“页面设置”按钮即可创建跨页或对开页。</translation>
    </message>
    <message>
        <source>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and choose </source>
        <translation>现在可以创建 Pellix 分格视图了。要添加分格视图，请右键单击图像上的任意位置，然后选择 </translation>
    </message>
    <message>
        <source>New Pellix Panel.</source>
        <translation>新建 Pellix 分格。</translation>
    </message>
    <message>
        <source>You have successfully imported your pages</source>
        <translation>已成功导入页面</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>要用文本弹出框丰富图书，请使用文本工具栏中的&lt;b&gt;添加弹出框&lt;/b&gt;和&lt;b&gt;添加文本&lt;/b&gt;按钮。</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>向页面添加文本</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>添加弹出框</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>向页面添加弹出框</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>删除弹出框</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>删除弹出框和文本</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>删除文本</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>创建弹出框</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>自动检测文本</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>检测弹出框中的文本</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑 CSS</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>此操作会在页面上创建一个区域，读者双击该区域即可打开文本弹出框。弹出框中的文字更大，便于在较小的设备上阅读。</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>要向弹出框添加文本，请单击“查看弹出框”按钮。</translation>
    </message>
    <message>
        <source>No text detected.</source>
        <translation>未检测到文本。</translation>
    </message>
    <message>
        <source>Detecting text...</source>
        <translation>正在检测文本...</translation>
    </message>
    <message>
        <source>This page cannot be shown. Its file is left as it is.</source>
        <translation>无法显示此页面。其文件保持不变。</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>提供图书详细信息</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>提供图书的详细信息：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>书名：</translation>
    </message>
    <message>
        <source>required</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>出版商：</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>选填</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>图书使用什么语言？</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>请选择图书的语言</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>要将图书保存在哪里？</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>选择儿童图书的文件夹</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>图书的语言决定多项图书设置的默认值。</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>图书书名不支持您输入的字符。该字符已被移除。</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>图书详细信息</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>图书方向和版式</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>封面图像</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>两张图像并排</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>每次一张图像</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>选择图书版式</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>图书是横向还是纵向？</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Pellix?</source>
        <translation>希望页面图像在 Pellix 上如何显示？</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>第一张页面图像放在右侧还是左侧？</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>向页面添加文本</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>添加弹出框</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>向页面添加弹出框</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>两端对齐</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>分格放大级别</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Panelloom</source>
        <translation>Panelloom</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML 预览</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 编辑</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>漫画</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>设备模式</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>图书预览(&amp;B)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>文件工具栏</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>视图工具栏</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>新建漫画书...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>关于 Panelloom</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>创建图书预览...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>创建图书预览</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Detect Pellix Panels in all Pages</source>
        <translation>在所有页面中检测 Pellix 分格</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>页面管理器</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>显示/隐藏页面管理器</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>显示/隐藏控制台</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>保存以供发布...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>保存以供发布</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>关闭图书</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>添加字体</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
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
        <translation>首选项</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>纵向视图</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>横向视图</translation>
    </message>
    <message>
        <source>Pellix Merrowdale</source>
        <translation>Pellix Merrowdale</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>下一格</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>上一格</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML 视图</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>显示/隐藏 HTML 视图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>显示/隐藏预览</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>新建儿童图书...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>新建儿童图书</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>报告使用情况数据</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>启用或禁用使用情况数据报告</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>The application closed unexpectedly the last time it was used. 

 Do you wish to send the error report to Corvex?</source>
        <translation>应用程序上次使用时意外关闭。 

 是否将错误报告发送给 Corvex？</translation>
    </message>
    <message>
        <source>%1 - Crash Report</source>
        <translation>%1 - 崩溃报告</translation>
    </message>
    <message>
        <source>Application : %1 

1. Please go to location %2

2. Attach files %3 and %4

3. Please provide any other comments</source>
        <translation>应用程序：%1 

1. 请转到位置 %2

2. 附加文件 %3 和 %4

3. 请提供其他任何意见</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 反馈</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>应用程序：%1 

 我们始终欢迎您的反馈。

 如果您要报告应用程序的问题，请描述遇到问题时所执行的步骤。</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?</source>
        <translation>检测分格将移除整本书中所有现有的 Pellix 分格。是否继续？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>正在检测分格...</translation>
    </message>
    <message>
        <source>The user guide could not be found in %1.</source>
        <translation>在 %1 中找不到用户指南。</translation>
    </message>
    <message>
        <source>No program to open PDF files was found. The user guide is %1.</source>
        <translation>未找到可打开 PDF 文件的程序。用户指南位于 %1。</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>日式漫画工具栏</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>元数据和封面图像</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>书名 *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>作者 *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版商</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>封面图像 *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>要将新图书保存在哪里？</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>位置 *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML 目录</translation>
    </message>
    <message>
        <source>Pellix Panels</source>
        <translation>Pellix 分格</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>虚拟分格</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>虚拟分格移动方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>颜色无效！</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>请指定封面图像</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>作者为必填项！</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>书名为必填项！</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>选择漫画的文件夹</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>选择封面图像</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>选择 HTML 目录</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>警告：边框样式仅适用于用 %1 创建的页面</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>需要封面图像。如果愿意，您可以稍后更改封面图像。</translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>开始添加页面</translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>开始添加页面</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF 解析错误：%1，位于第 %2 行第 %3 列</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>无法打开 %1。未找到有效的 OPF。</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>页面工具栏</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>页面属性</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>编辑以更改 NCX 中的页面名称</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>编辑以更改页面顺序</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>选择以更改 spine 中的页面属性</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>默认页面</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>对开页 - 左</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>对开页 - 右</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>跨页 - 左</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>跨页 - 右</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>覆盖图书级设置</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>不参与分格检测</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>左边距：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>右边距</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>下边距</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>合并重叠的矩形</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页面：</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>分格管理器</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>删除分格</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>删除所有分格</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>分格管理器控件</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>删除分格视图和文本</translation>
    </message>
    <message>
        <source>Panel Number:</source>
        <translation>分格编号：</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>删除分格</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>确定要删除所有分格吗？</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>删除所有分格</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>图书使用什么语言？</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>请选择图书的语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>南非荷兰语</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>阿尔萨斯语</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>书面挪威语</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>布列塔尼语</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>康沃尔语</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>科西嘉语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>弗里西语</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>北弗里西语</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>东弗里西语</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>爱尔兰语</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>卢森堡语</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>马恩岛语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>新挪威语</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>普罗旺斯语</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>罗曼什语</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>苏格兰语</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>苏格兰盖尔语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>威尔士语</translation>
    </message>
    <message>
        <source>Would you like to create Pellix Panel View?</source>
        <translation>是否创建 Pellix 分格视图？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>（推荐） </translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>图书的方向是什么？</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>不锁定</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>图书的翻页方向是什么？</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>图书的画布大小（原始分辨率）是多少？</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>宽：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>高：</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>是否添加高清图像？ </translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>是  （此功能至少需要 2GB 内存）</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>分格选择</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>图书的语言决定多项图书设置的默认值。</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>对于翻页方向，请根据您希望读者翻页的方向选择“从左到右”或“从右到左”。</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter.</source>
        <translation>原始分辨率大小反映图像的完整尺寸。默认值为宽度：1200 px，高度：1920 px。&lt;br/&gt;任一设置允许的最大值均为 1920 px。如果图像尺寸的宽度或高度超过 1920 px，请按图像的正确宽高比输入缩小后的值。Pellix 将根据您输入的值保持图书的宽高比。</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of RAM is required for this feature</source>
        <translation>这样您在向 Pellix 图书添加页面时可以使用高清图像。此功能至少需要 2GB 内存</translation>
    </message>
    <message>
        <source>Comic and manga books both start here: Yes makes a comic book, No makes a manga book.</source>
        <translation>漫画书和日式漫画都从这里开始：选择“是”创建漫画书，选择“否”创建日式漫画。</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>分格视图：</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>活动区域：</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>分格工具栏</translation>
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
        <translation>宽度 (px) :</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>高度 (px) :</translation>
    </message>
</context>
<context>
    <name>Pebo</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>内部错误：%1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>错误：在 %1 中未找到源</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>错误：未找到源！</translation>
    </message>
</context>
<context>
    <name>PeboImporter</name>
    <message>
        <source>Opening Pebo: </source>
        <translation>正在打开 Pebo： </translation>
    </message>
    <message>
        <source>Pebo Opened: %1</source>
        <translation>已打开 Pebo：%1</translation>
    </message>
</context>
<context>
    <name>Pellix::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>无法缩放或复制封面图像！</translation>
    </message>
</context>
<context>
    <name>Pellix::Bookforge::BookforgeBuilder</name>
    <message>
        <source>Program not found: %1</source>
        <translation>未找到程序：%1</translation>
    </message>
    <message>
        <source>The book compiler stopped unexpectedly: %1</source>
        <translation>图书编译器意外停止：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>无法将文件保存到指定位置。已保存到 %1</translation>
    </message>
    <message>
        <source>The book compiler ended without writing the book %1.</source>
        <translation>图书编译器已结束，但未写入图书 %1。</translation>
    </message>
    <message>
        <source>The book was saved to %1.</source>
        <translation>图书已保存到 %1。</translation>
    </message>
</context>
<context>
    <name>Pellix::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>只读 CSS 文件！</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>文件无法访问或不存在！</translation>
    </message>
</context>
<context>
    <name>Pellix::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>页面-%1</translation>
    </message>
    <message>
        <source>Failed to write the book style sheet %1</source>
        <translation>无法写入图书样式表 %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>警告：原始分辨率无效</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>未找到文件：%1</translation>
    </message>
    <message>
        <source>The book could not be saved</source>
        <translation>无法保存图书</translation>
    </message>
    <message>
        <source>Failed to save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>Failed to save the table of contents %1</source>
        <translation>无法保存目录 %1</translation>
    </message>
    <message>
        <source>Failed to copy font %1</source>
        <translation>无法复制字体 %1</translation>
    </message>
    <message>
        <source>Failed to write the font style sheet %1</source>
        <translation>无法写入字体样式表 %1</translation>
    </message>
    <message>
        <source>The page files could not be renamed; the book was not saved.</source>
        <translation>无法重命名页面文件；图书未保存。</translation>
    </message>
    <message>
        <source>File Too Large: %1 (page files over %2 MB are not opened)</source>
        <translation>文件过大：%1（超过 %2 MB 的页面文件不会打开）</translation>
    </message>
</context>
<context>
    <name>Pellix::ImageElement</name>
    <message>
        <source>Failed loading %1</source>
        <translation>无法加载 %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>图像缩放失败</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>无法保存 %1 的缩放缩略图</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>无法读取图像 %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>无法保存实际图像 %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>无法保存缩放后的图像 %1</translation>
    </message>
</context>
<context>
    <name>Pellix::KidsBook</name>
    <message>
        <source>The text on the pages could not be moved: the page editor is not available.</source>
        <translation>无法移动页面上的文本：页面编辑器不可用。</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be loaded.</source>
        <translation>移动页面内容在第 %1 页停止：无法加载该页面。</translation>
    </message>
    <message>
        <source>Moving the page content stopped at page %1: the page could not be changed.</source>
        <translation>移动页面内容在第 %1 页停止：无法更改该页面。</translation>
    </message>
    <message>
        <source>The pages whose content had been moved were put back as they were.</source>
        <translation>已移动内容的页面已恢复原样。</translation>
    </message>
</context>
<context>
    <name>Pellix::Layout</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>缺少缩略图内容</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>无法获取缩略图 </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>缩略图缩放失败</translation>
    </message>
    <message>
        <source>Image file could not be copied into the book %1</source>
        <translation>无法将图像文件复制到图书 %1 中</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>图像文件不存在 %1</translation>
    </message>
</context>
<context>
    <name>Pellix::MangaPageLayout</name>
    <message>
        <source>The page image %1 is not inside the book folder</source>
        <translation>页面图像 %1 不在图书文件夹中</translation>
    </message>
</context>
<context>
    <name>Pellix::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF 图像提取失败</translation>
    </message>
</context>
<context>
    <name>Pellix::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>无法保存页面 %1</translation>
    </message>
    <message>
        <source>Failed to write the page style sheet %1</source>
        <translation>无法写入页面样式表 %1</translation>
    </message>
</context>
<context>
    <name>Pellix::PellixPreviewer::PellixPreviewerHelper</name>
    <message>
        <source>Cannot find Pellix Previewer on your computer. If you need to install it, please visit </source>
        <translation>在您的计算机上找不到 Pellix Previewer。如果需要安装，请访问 </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>。&lt;br /&gt; 如果已安装 Pellix Previewer，请使用“首选项”命令指定其位置，然后重试。</translation>
    </message>
    <message>
        <source>Cannot find Pellix Previewer on your computer.</source>
        <translation>在您的计算机上找不到 Pellix Previewer。</translation>
    </message>
    <message>
        <source>&lt;br /&gt; If Pellix Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>&lt;br /&gt; 如果已安装 Pellix Previewer，请使用“首选项”命令指定其位置，然后重试。</translation>
    </message>
</context>
<context>
    <name>Pellix::ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>请稍候。仍在处理一张图像。</translation>
    </message>
</context>
<context>
    <name>Pellix::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF 图像提取失败</translation>
    </message>
</context>
<context>
    <name>Pellix::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>%1 有可用的更新。</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>是否安装此更新？系统将提示您保存打开的图书。</translation>
    </message>
</context>
<context>
    <name>Pellix::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>未找到对应的对开页或跨页。正在将 [ %1 ] 恢复为单页。</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新建类</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新建样式</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>删除当前项</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>属性工具栏</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>类</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新建类</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新建样式</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Font Family</source>
        <translation>字体系列</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>字间距</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>富文本工具栏</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>图像文件 (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>类别名称</translation>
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
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>编辑分格视图</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>文本检测结果</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>自动生成弹出框</translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>入门</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>找不到文件： </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>无法检索文件信息： </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>无法检索打开的文件： </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>无法写入文件： </translation>
    </message>
    <message>
        <source>%1 expands to more than %2 bytes; extraction stopped at %3</source>
        <translation>%1 解压后超过 %2 字节；提取在 %3 处停止</translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>关闭文件时出错： </translation>
    </message>
    <message>
        <source>%1 expands to %2 bytes, more than the %3 allowed; it was not extracted</source>
        <translation>%1 解压后为 %2 字节，超过允许的 %3；未提取</translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>无法在 %2 下创建目录 %1</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>无法创建目录： </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>提取文件 %1 失败！</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>验证结果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>打开现有图书...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>创建新的儿童图书...</translation>
    </message>
    <message>
        <source>Create a New Comic Book...</source>
        <translation>创建新的漫画书...</translation>
    </message>
</context>
<context>
    <name>WizardNavigation</name>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>确定要取消吗？</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
</context>
</TS>
