#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The program's shared vocabulary: names of book files and folders, OPF
// metadata names, template placeholders, device profiles, window-layout keys
// with their default layouts, and the texts several subsystems show alike.
namespace SharedConstants {

// Identity and prefixes
extern const QString appDisplayName;
extern const QString importFolderPrefix;
extern const QString editorPrefix;
extern const QString styleSheetPrefix;
extern const QString pellixFolderName;

// Book files and folders
extern const QString htmlFolderName;
extern const QString fontsFolderName;
extern const QString imagesFolderName;
extern const QString scaledImagesFolderName;
extern const QString opfFileName;
extern const QString fontsCssFileName;
extern const QString templateCssFileName;
extern const QString ncxFileName;
extern const QString htmlTocBaseName;
extern const QString coverImageBaseName;
extern const QString coverManifestId;
extern const QString pdfSuffix;
extern const QStringList ppmSuffixes;

// OPF metadata names and values
extern const QString dcTitle;
extern const QString dcLanguage;
extern const QString dcCreator;
extern const QString dcPublisher;
extern const QString dcSource;
extern const QString metaOrientationLock;
extern const QString metaPrimaryWritingMode;
extern const QString metaOriginalResolution;
extern const QString metaFixedLayout;
extern const QString metaRegionMag;
extern const QString metaBookType;
extern const QString metaZeroGutter;
extern const QString metaZeroMargin;
extern const QString metaGenerator;
extern const QString metaBorderColor;
extern const QString metaBorderWidth;
extern const QString metaHdImages;
extern const QString metaLayoutType;
extern const QString metaStartSide;
extern const QString bookTypeChildren;
extern const QString bookTypeComic;
extern const QString defaultBorderColor;
extern const QString defaultBorderWidth;
extern const QString falseText;
extern const QString dateFormat;

// Template placeholders
extern const QString borderColorPlaceholder;
extern const QString borderWidthPlaceholder;
extern const QString deviceWidthPlaceholder;
extern const QString deviceHeightPlaceholder;
extern const QString borderImagePlaceholder;
extern const QString framePathPlaceholder;
extern const QString frameWidthPlaceholder;
extern const QString frameHeightPlaceholder;
extern const QString topMarginPlaceholder;
extern const QString leftMarginPlaceholder;

// Device profiles
extern const QString deviceNova;
extern const QString deviceMerrowdale;
extern const QStringList deviceModes;
extern const QStringList bookDeviceModes;
extern const QStringList mangaDeviceModes;

// Window layout per book kind (settings group "Layout")
extern const QString layoutGroup;
extern const QString comicGeometryKey;
extern const QString comicStateKey;
extern const QString comicLayoutHashKey;
extern const QString kidsGeometryKey;
extern const QString kidsStateKey;
extern const QString kidsLayoutHashKey;
extern const QString mangaGeometryKey;
extern const QString mangaStateKey;
extern const QString mangaLayoutHashKey;
extern const QByteArray defaultComicGeometry;
extern const QByteArray defaultComicState;
extern const QByteArray defaultKidsGeometry;
extern const QByteArray defaultKidsState;
extern const QByteArray defaultMangaGeometry;
extern const QByteArray defaultMangaState;

// Fonts and units
extern const QString fontGeorgia;
extern const QString fontCeacillia;
extern const QString fontLucida;
extern const QString unitPx;
extern const QString unitEm;
extern const QString pdfRenderDpi;
extern const QStringList clipboardStrippedStyleProperties;

// Console markup and build messages
extern const QString consoleBoldOpen;
extern const QString consoleBoldClose;
extern const QString consoleGreenOpen;
extern const QString consoleFontClose;
extern const QString buildSucceededMessage;
extern const QString buildFailedMessage;
extern const QString buildCancelledMessage;

// Page insert positions as the add-page dialog lists them
extern const QString insertAtBeginningText;
extern const QString insertAtEndText;
extern const QString insertBeforePageText;
extern const QString insertAfterPageText;
extern const QString insertBetweenSidesText;

// Book metadata dialog
extern const QString changeModeDegradesImagesText;

// Language code -> English language name
extern const QMap<QString, QString> languageNames;

} // namespace SharedConstants
