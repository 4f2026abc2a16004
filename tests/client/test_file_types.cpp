/*
 * Tests the lookups that turn a file name into a MIME type, an icon class, an icon path in either
 * of two picture sets, and a readable name. Two constant tables hold the expectations: one sorts
 * the keys by icon class and feeds both the per-group check and the counts, the other pins the
 * exact MIME type of chosen keys. Smaller data tables cover how the suffix is cut from a name and
 * which near-miss types get no icon. The last test loads the icon paths as images, so a path that
 * is well formed but has no picture behind it fails too. A key added to or dropped from the group
 * table also changes the totals in the count test.
 */
#include "file-type-icons.h"
#include "marking-translator.h"
#include "mime-table.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace
{

// One row of expectations for a set of keys. The class and the top-level type are separate fields
// because neither follows from the other: PDF, Word and Archive keys are all "application" yet
// have different classes.
struct KeyGroup {
    // Becomes the label of the test data row, so a failure report shows which group broke.
    const char *name;
    // Empty for groups whose types have no icon class; names of that kind show file_unknown.png,
    // as the odt and tgz rows further down expect.
    const char *prefix;    // the icon class every key of the group gives
    const char *top_level; // the MIME top-level type of every key
    // Adjacent literals are joined without a separator, so each piece has to end in a space.
    // Without it, "pbm" at the end of one line and "pcx" at the start of the next would become the
    // single key "pbmpcx".
    const char *keys;      // space-separated
};

// Every key of the table, once, grouped by the picture its type gives.
const KeyGroup kGroups[] = {
        {"PDF", "pdf", "application",
         "pdf "},
        {"Image", "image", "image",
         "art bmp cdr cdt cpt cr2 crw djv djvu erf gif ico ief jng jpe jpeg jpg nef orf pat pbm "
         "pcx pgm png pnm ppm psd ras rgb svg svgz tif tiff wbmp xbm xpm xwd "},
        {"Text", "text", "text",
         "323 asc bib boo brf c c++ cc cls cpp csh css csv cxx d diff etx gcd h h++ hh hpp hs htc "
         "htm html hxx ics icz jad java ksh lhs ltx manifest mml moc p pas patch pl pm pot py rtx "
         "scala sct sfv sgm sgml sh shtml sty tcl tex text tk tm tsv txt uls vcf vcs wml wmls wsc "},
        {"Audio", "audio", "audio",
         "aif aifc aiff amr au awb axa csd flac gsm kar m3u m4a mid midi mp2 mp3 mpega mpga oga "
         "ogg orc pls ra ram rm sco sd2 sid snd spx wav wax wma "},
        {"Video", "video", "video",
         "3gp asf asx avi axv dif dl dv fli flv gl lsf lsx m1v mkv mng mov movie mp4 mpa mpe mpeg "
         "mpg mpv mxu ogv qt ts webm wm wmv wmx wvx "},
        {"Word", "ms_word", "application",
         "doc docm docx dot dotm dotx wiz "},
        {"PowerPoint", "ms_ppt", "application",
         "potm potx ppa ppam pps ppsm ppsx ppt pptm pptx pwz sldm sldx "},
        {"Excel", "ms_excel", "application",
         "xlam xlb xls xlsb xlsm xlsx xlt xltm xltx "},
        {"Archive", "zip", "application",
         "7z rar tar zip "},
        {"no icon: application", "", "application",
         "% a abw ai anx apk atom atomcat atomsrv bak bat bcpio bin book cab cap cat cbr cbz cda "
         "cdf cdy chrt class cod com cpio crl crt cu dat davmount dcr deb dir dll dmg dms dvi dxr "
         "eps eps2 eps3 epsf epsi es exe ez fb fbdoc fig fm fodg fodp fods fodt frame frm gan gcf "
         "gf gnumeric gsf gtar hdf hqx hta ica iii info ins iso isp jam jar jmz jnlp js json key "
         "kil kml kmz kpr kpt ksp kwd kwt latex lha lin lyx lzh lzx m3g m3u8 maker man mdb me mif "
         "mm mmf mph ms msi mxf nb nbp nc nwc o obj oda odb odc odf odg odi odm odp ods odt ogx "
         "old one onepkg onetmp onetoc2 otg oth otp ots ott oxt oza p12 p7c p7r pac pcap pcf pfa "
         "pfb pfx pgn pgp php php3 php3p php4 php5 phps pht phtml pk prf ps pyc pyo qgs qtl rb "
         "rdf rdp rhtml roff rpm rss rtf sce sci scr sda sdc sdd sdp sds sdw ser sgf sgl shar shp "
         "shx sik sis sit sitx skd skm skp skt smf smi smil so spl sql src stc std sti stl stw "
         "sv4cpio sv4crc swf swfl sxc sxd sxg sxi sxm sxw t taz texi texinfo tgz thmx torrent tr "
         "tsp udeb ustar vcd vor vsd wad wbxml wk wmd wmlc wmlsc wmz wp5 wpd wsdl wz xcf xht "
         "xhtml xml xpdl xpi xsd xsl xspf xul ~ "},
        {"no icon: chemical", "", "chemical",
         "alc asn aso b bsd c3d cac cache cascii cbin cdx cef cer chm cif cmdf cml cpa csf csm "
         "csml ctab ctx cub cxf dx emb embl ent fch fchk gal gam gamin gau gcg gen gjc gjf gpt "
         "hin inp ist istr jdx kin mcif mcm mmd mmod mol mol2 moo mop mopcrt mpc mvb pdb prt rd "
         "ros rxn sd sdf spc sw tgf val vmd vms xtel xyz zmt "},
        {"no icon: model", "", "model",
         "iges igs mesh msh silo x3d x3db x3dv "},
        {"no icon: message", "", "message",
         "eml mht mhtml nws "},
        {"no icon: x-world", "", "x-world",
         "vrm vrml wrl "},
        {"no icon: x-conference", "", "x-conference",
         "ice "},
        {"no icon: x-epoc", "", "x-epoc",
         "sisx "},
};

// One exact pair, the key being written without its dot. The type is compared with its case, so
// "video/MP2T" and "macroEnabled" must be spelled as they stand here. Similar keys may have
// unrelated types: pot is text/plain, while potx and potm are presentation types.
struct GivenValue {
    const char *key;
    const char *mime_type;
};

// The values the table must hold exactly: every key whose type decides a
// picture by an exact or substring test, and the telling rows of the rest.
const GivenValue kGivenValues[] = {
        {"%", "application/x-trash"},
        {"323", "text/h323"},
        {"7z", "application/x-7z-compressed"},
        {"a", "application/octet-stream"},
        {"apk", "application/vnd.android.package-archive"},
        {"asc", "text/plain"},
        {"b", "chemical/x-molconn-Z"},
        {"bak", "application/x-trash"},
        {"bin", "application/octet-stream"},
        {"bmp", "image/x-ms-bmp"},
        {"brf", "text/plain"},
        {"c", "text/x-csrc"},
        {"cbr", "application/x-cbr"},
        {"cbz", "application/x-cbz"},
        {"csv", "text/csv"},
        {"dat", "application/x-ns-proxy-autoconfig"},
        {"dmg", "application/x-apple-diskimage"},
        {"doc", "application/msword"},
        {"docm", "application/vnd.ms-word.document.macroEnabled.12"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"dot", "application/msword"},
        {"dotm", "application/vnd.ms-word.template.macroEnabled.12"},
        {"dotx", "application/vnd.openxmlformats-officedocument.wordprocessingml.template"},
        {"eml", "message/rfc822"},
        {"gtar", "application/x-gtar"},
        {"htm", "text/html"},
        {"html", "text/html"},
        {"ice", "x-conference/x-cooltalk"},
        {"ico", "image/x-icon"},
        {"jar", "application/java-archive"},
        {"jpe", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"jpg", "image/jpeg"},
        {"js", "application/javascript"},
        {"json", "application/json"},
        {"key", "application/pgp-keys"},
        {"ksh", "text/plain"},
        {"m3u8", "application/x-mpegURL"},
        {"m4a", "audio/mpeg"},
        {"mdb", "application/msaccess"},
        {"mht", "message/rfc822"},
        {"mhtml", "message/rfc822"},
        {"mkv", "video/x-matroska"},
        {"mp2", "audio/mpeg"},
        {"mp3", "audio/mpeg"},
        {"mp4", "video/mp4"},
        {"mpega", "audio/mpeg"},
        {"mpga", "audio/mpeg"},
        {"mpv", "video/x-matroska"},
        {"nws", "message/rfc822"},
        {"obj", "application/octet-stream"},
        {"odt", "application/vnd.oasis.opendocument.text"},
        {"ogx", "application/ogg"},
        {"old", "application/x-trash"},
        {"one", "application/onenote"},
        {"onepkg", "application/onenote"},
        {"onetmp", "application/onenote"},
        {"onetoc2", "application/onenote"},
        {"pac", "application/x-ns-proxy-autoconfig"},
        {"pdf", "application/pdf"},
        {"png", "image/png"},
        {"pot", "text/plain"},
        {"potm", "application/vnd.ms-powerpoint.template.macroEnabled.12"},
        {"potx", "application/vnd.openxmlformats-officedocument.presentationml.template"},
        {"ppa", "application/vnd.ms-powerpoint"},
        {"ppam", "application/vnd.ms-powerpoint.addin.macroEnabled.12"},
        {"pps", "application/vnd.ms-powerpoint"},
        {"ppsm", "application/vnd.ms-powerpoint.slideshow.macroEnabled.12"},
        {"ppsx", "application/vnd.openxmlformats-officedocument.presentationml.slideshow"},
        {"ppt", "application/vnd.ms-powerpoint"},
        {"pptm", "application/vnd.ms-powerpoint.presentation.macroEnabled.12"},
        {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
        {"psd", "image/x-photoshop"},
        {"pwz", "application/vnd.ms-powerpoint"},
        {"rar", "application/rar"},
        {"rtf", "application/rtf"},
        {"shtml", "text/html"},
        {"sik", "application/x-trash"},
        {"sisx", "x-epoc/x-sisx-app"},
        {"sldm", "application/vnd.ms-powerpoint.slide.macroEnabled.12"},
        {"sldx", "application/vnd.openxmlformats-officedocument.presentationml.slide"},
        {"so", "application/octet-stream"},
        {"svg", "image/svg+xml"},
        {"svgz", "image/svg+xml"},
        {"tar", "application/x-tar"},
        {"taz", "application/x-gtar-compressed"},
        {"text", "text/plain"},
        {"tgz", "application/x-gtar-compressed"},
        {"thmx", "application/vnd.ms-officetheme"},
        {"ts", "video/MP2T"},
        {"txt", "text/plain"},
        {"ustar", "application/x-ustar"},
        {"wiz", "application/msword"},
        {"wsdl", "application/xml"},
        {"xht", "application/xhtml+xml"},
        {"xhtml", "application/xhtml+xml"},
        {"xlam", "application/vnd.ms-excel.addin.macroEnabled.12"},
        {"xlb", "application/vnd.ms-excel"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsb", "application/vnd.ms-excel.sheet.binary.macroEnabled.12"},
        {"xlsm", "application/vnd.ms-excel.sheet.macroEnabled.12"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"xlt", "application/vnd.ms-excel"},
        {"xltm", "application/vnd.ms-excel.template.macroEnabled.12"},
        {"xltx", "application/vnd.openxmlformats-officedocument.spreadsheetml.template"},
        {"xml", "application/xml"},
        {"xpdl", "application/xml"},
        {"xsd", "application/xml"},
        {"xsl", "application/xml"},
        {"zip", "application/zip"},
        {"~", "application/x-trash"},
};

// Splits the list at spaces. SkipEmptyParts drops the empty piece after the trailing space; if it
// were kept, "pdf " would give "pdf" and an empty key, which would then be looked up as "x." and
// raise the counts.
QStringList keysOf(const KeyGroup &group)
{
    return QString::fromLatin1(group.keys).split(' ', Qt::SkipEmptyParts);
}

} // namespace

// QtTest runs the private slots as tests in the order declared, and calls a slot named with the
// suffix _data first to fill the table for the slot of the same name. Renaming one of a pair
// without the other leaves the test with no data to fetch.
class TestFileTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyGivesItsGroupsClass_data();
    void everyKeyGivesItsGroupsClass();
    void tableSize();
    void givenValues();
    void fileNames_data();
    void fileNames();
    void iconsAndNames_data();
    void iconsAndNames();
    void readableNames();
    void readableNamesTranslatedAsQObject();
    void iconPathsLoadAtTheirSizes_data();
    void iconPathsLoadAtTheirSizes();
};

// Makes one data row per group rather than per key. A bad key ends the check of its own group, but
// the remaining groups still run.
void TestFileTypes::everyKeyGivesItsGroupsClass_data()
{
    // The column types here must match the types named in QFETCH, and the values below must be
    // streamed in the order of the columns.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("top_level");
    for (const KeyGroup &group : kGroups)
        QTest::newRow(group.name) << keysOf(group) << QString(group.prefix)
                                  << QString(group.top_level);
}

// Looks up each key of one group as the suffix of a made-up name, in lower and in upper case, and
// checks the class and the top-level type.
void TestFileTypes::everyKeyGivesItsGroupsClass()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, prefix);
    QFETCH(QString, top_level);
    for (const QString &key : keys) {
        const QString name = "x." + key;
        const QString mime = mimeTypeFromFileName(name);
        // This has to be checked apart from the class. An unknown suffix also gives an empty
        // class, so for the groups without an icon the class comparison alone would pass for a key
        // that is not in the table.
        QVERIFY2(!mime.isEmpty(), qPrintable(key));
        QCOMPARE(iconPrefixFromFileName(name), prefix);
        // The slash makes the whole top-level type match, so "text" accepts "text/plain" but not a
        // longer word that merely begins with "text". The message carries both key and type, since
        // the row label names only the group.
        QVERIFY2(mime.startsWith(top_level + '/'), qPrintable(key + ": " + mime));
        // Upper-case names find the same row.
        QCOMPARE(mimeTypeFromFileName("X." + key.toUpper()), mime);
    }
}

// Guards the size and uniqueness of the key lists, then tries some suffixes that must not be
// found.
void TestFileTypes::tableSize()
{
    QSet<QString> keys;
    QSet<QString> values;
    // Counts every entry, repeated or not, whereas the set keeps one of each. Comparing both with
    // the same total shows that no key is listed twice, within a group or across two.
    int listed = 0;
    for (const KeyGroup &group : kGroups) {
        for (const QString &key : keysOf(group)) {
            ++listed;
            keys.insert(key);
            values.insert(mimeTypeFromFileName("x." + key));
        }
    }
    QCOMPARE(listed, 545);
    QCOMPARE(keys.size(), 545);
    // Fewer types than keys, because keys share types: jpe, jpeg and jpg add three keys but only
    // one value, image/jpeg. A changed type can therefore move this number while the two above
    // stay the same.
    QCOMPARE(values.size(), 397);
    // Extensions next to listed ones are not in the table.
    for (const char *name : {"x.md", "x.gz", "x.heic", "x.pages", "x.jsonl", "x.tar.bz2", "x.docxx"})
        QVERIFY2(mimeTypeFromFileName(name).isNull(), name);
}

// Compares whole MIME types, where the group test looks only at the part before the slash. The
// loop stops at the first row that differs.
void TestFileTypes::givenValues()
{
    for (const GivenValue &row : kGivenValues)
        QCOMPARE(mimeTypeFromFileName(QStringLiteral("file.") + row.key), QString(row.mime_type));
}

// Covers how the suffix is found in a name. An expected QString() means that the name has no type.
void TestFileTypes::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mime");
    QTest::newRow("capital suffix") << "Report.PDF" << "application/pdf";
    // The key "tar" is listed but "gz" is not, so an empty result shows that the lookup does not
    // fall back to an earlier suffix.
    QTest::newRow("last suffix only") << "backup.tar.gz" << QString();
    QTest::newRow("tar") << "backup.tar" << "application/x-tar";
    QTest::newRow("no dot") << "README" << QString();
    QTest::newRow("ends in dot") << "memo." << QString();
    // The key "d" is listed as a text type, so an empty result shows that a folder's suffix is not
    // taken for the file's.
    QTest::newRow("dot in folder") << "/tmp/build.d/Makefile" << QString();
    // The leading dot counts like any other, so the whole rest of the name is the suffix.
    QTest::newRow("dot file") << ".txt" << "text/plain";
    QTest::newRow("md") << "notes.md" << QString();
    QTest::newRow("heic") << "photo.heic" << QString();
    QTest::newRow("pages") << "Letter.pages" << QString();
    QTest::newRow("numbers") << "Budget.numbers" << QString();
    // The suffix becomes "z", which has no type, and the listed key "pcf" before it is not used
    // instead.
    QTest::newRow("Z lower-cased") << "font.pcf.Z" << QString();
    QTest::newRow("percent") << "x.%" << "application/x-trash";
    QTest::newRow("tilde") << "x.~" << "application/x-trash";
    QTest::newRow("h++") << "x.h++" << "text/x-c++hdr";
    QTest::newRow("pot is text") << "slides.pot" << "text/plain";
    // The space stays part of the suffix, and "txt " is not the key "txt".
    QTest::newRow("no trimming") << "notes.txt " << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestFileTypes::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, mime);
    const QString got = mimeTypeFromFileName(name);
    // QString treats a null and an empty string as equal, so this comparison cannot tell them
    // apart; the one after it does.
    QCOMPARE(got, mime);
    // A name without a type gets a null string, not merely an empty one.
    QCOMPARE(got.isNull(), mime.isEmpty());
}

// Each row gives one file name and the four answers expected for it: class, path in the first set,
// path in the second set, and readable name. The rows with an empty class are mostly types that
// resemble a type with an icon.
void TestFileTypes::iconsAndNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("icon_v2");
    QTest::addColumn<QString>("readable");
    QTest::newRow("pdf") << "Report.PDF" << "pdf" << ":/images/files/file_pdf.png"
                         << ":/images/files_v2/file_pdf.png" << "PDF Document";
    // The class is "text" in both sets, but the second set shows the Word picture for it, so its
    // path cannot be worked out from the class name alone.
    QTest::newRow("text shows Word in the second set")
        << "notes.txt" << "text" << ":/images/files/file_text.png"
        << ":/images/files_v2/file_ms_word.png" << "Text Document";
    // The type is application/vnd.oasis.opendocument.text. It contains "text" but does not begin
    // with it, and must not get the text class.
    QTest::newRow("odt contains text only") << "data.odt" << "" << ":/images/files/file_unknown.png"
                                            << ":/images/files_v2/file_unknown.png" << "Document";
    // The type application/x-gtar-compressed contains "tar", yet only types such as
    // application/x-tar in the next row get the archive class.
    QTest::newRow("tgz is no archive") << "a.tgz" << "" << ":/images/files/file_unknown.png"
                                       << ":/images/files_v2/file_unknown.png" << "Document";
    // Archives have a picture but no readable name of their own, so they are called "Document"
    // just like unknown files.
    QTest::newRow("tar") << "a.tar" << "zip" << ":/images/files/file_zip.png"
                         << ":/images/files_v2/file_zip.png" << "Document";
    QTest::newRow("7z") << "a.7z" << "zip" << ":/images/files/file_zip.png"
                        << ":/images/files_v2/file_zip.png" << "Document";
    // The pptx, dotx and xlsx types all begin with application/vnd.openxmlformats-officedocument,
    // so the class depends on what follows: presentationml, wordprocessingml or spreadsheetml.
    QTest::newRow("open-XML presentation") << "slides.pptx" << "ms_ppt" << ":/images/files/file_ms_ppt.png"
                                           << ":/images/files_v2/file_ms_ppt.png" << "PowerPoint Document";
    QTest::newRow("ms-powerpoint") << "slides.ppsm" << "ms_ppt" << ":/images/files/file_ms_ppt.png"
                                   << ":/images/files_v2/file_ms_ppt.png" << "PowerPoint Document";
    QTest::newRow("open-XML word") << "a.dotx" << "ms_word" << ":/images/files/file_ms_word.png"
                                   << ":/images/files_v2/file_ms_word.png" << "Word Document";
    QTest::newRow("open-XML sheet") << "a.xlsx" << "ms_excel" << ":/images/files/file_ms_excel.png"
                                    << ":/images/files_v2/file_ms_excel.png" << "Excel Document";
    // The type is application/vnd.ms-excel.sheet.macroEnabled.12, so a comparison with the plain
    // application/vnd.ms-excel of xls would miss it.
    QTest::newRow("ms-excel macro") << "a.xlsm" << "ms_excel" << ":/images/files/file_ms_excel.png"
                                    << ":/images/files_v2/file_ms_excel.png" << "Excel Document";
    // The type application/vnd.ms-officetheme shares its beginning with the PowerPoint and Excel
    // types but belongs to neither.
    QTest::newRow("office theme") << "theme.thmx" << "" << ":/images/files/file_unknown.png"
                                  << ":/images/files_v2/file_unknown.png" << "Document";
    QTest::newRow("image") << "a.jpg" << "image" << ":/images/files/file_image.png"
                           << ":/images/files_v2/file_image.png" << "Image File";
    QTest::newRow("audio") << "a.mp3" << "audio" << ":/images/files/file_audio.png"
                           << ":/images/files_v2/file_audio.png" << "Audio File";
    QTest::newRow("video MP2T") << "a.ts" << "video" << ":/images/files/file_video.png"
                                << ":/images/files_v2/file_video.png" << "Video File";
    QTest::newRow("gz") << "archive.gz" << "" << ":/images/files/file_unknown.png"
                        << ":/images/files_v2/file_unknown.png" << "Document";
    QTest::newRow("md") << "notes.md" << "" << ":/images/files/file_unknown.png"
                        << ":/images/files_v2/file_unknown.png" << "Document";
}

// Asks all four functions about the same name. The class comes first, so a wrong class is reported
// as such and not as a wrong path.
void TestFileTypes::iconsAndNames()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, icon);
    QFETCH(QString, icon_v2);
    QFETCH(QString, readable);
    QCOMPARE(iconPrefixFromFileName(name), prefix);
    QCOMPARE(getIconByFileName(name), icon);
    QCOMPARE(getIconByFileNameV2(name), icon_v2);
    QCOMPARE(readableNameForFile(name), readable);
}

// Checks the folder functions, which take no file name and so do not fit the table above, with no
// translator installed by this test.
void TestFileTypes::readableNames()
{
    QCOMPARE(getIconByFolder(), QString(":/images/files/file_folder.png"));
    QCOMPARE(readableNameForFolder(true), QString("Readonly Folder"));
    QCOMPARE(readableNameForFolder(false), QString("Folder"));
    QCOMPARE(readableNameForFile("x.doc"), QString("Word Document"));
}

// Shows that the readable names are looked up in the translation context "QObject" at the time of
// the call. The brackets in the expected texts mark a string that went through the translator; a
// name kept from an earlier test would come back without them.
void TestFileTypes::readableNamesTranslatedAsQObject()
{
    MarkingTranslator translator("QObject");
    QCoreApplication::installTranslator(&translator);
    // The results are collected first and compared only after the translator is removed. QCOMPARE
    // leaves the function when it fails, so comparing here could skip the removal.
    const QString file = readableNameForFile("a.pdf");
    const QString other = readableNameForFile("a.gz");
    const QString folder = readableNameForFolder(true);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(file, QString("[PDF Document]"));
    QCOMPARE(other, QString("[Document]"));
    QCOMPARE(folder, QString("[Readonly Folder]"));
}

// Lists image paths with the edge length in pixels of the normal picture and of its @2x companion.
// The paths for file names come from the functions under test, so this also ties their answers to
// pictures that exist.
void TestFileTypes::iconPathsLoadAtTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("size2x");
    // One name of each class, and one of none.
    const char *const names[] = {"a.pdf", "a.png", "a.txt", "a.mp3", "a.mp4", "a.doc",
                                 "a.ppt", "a.xls", "a.zip", "a.gz"};
    for (const char *name : names) {
        // addRow builds the label from a format, which keeps the two rows of one name apart, such
        // as "a.pdf" and "a.pdf v2".
        QTest::addRow("%s", name) << getIconByFileName(name) << 36 << 72;
        QTest::addRow("%s v2", name) << getIconByFileNameV2(name) << 24 << 48;
    }
    QTest::newRow("folder") << getIconByFolder() << 36 << 72;
    // Written out as a path because getIconByFolder() takes no argument and returns only the
    // ordinary folder picture.
    QTest::newRow("read-only folder") << ":/images/files/file_folder_readonly.png" << 36 << 72;
    QTest::newRow("folder v2") << ":/images/files_v2/file_folder.png" << 24 << 48;
    QTest::newRow("read-only folder v2") << ":/images/files_v2/file_folder_readonly.png" << 24 << 48;
    // Also written out, since the second set answers text files with the Word picture and no file
    // name above leads here. Its sizes are 36 and 56, not a doubling, which is why the larger size
    // has a column of its own.
    QTest::newRow("text v2") << ":/images/files_v2/file_text.png" << 36 << 56;
}

void TestFileTypes::iconPathsLoadAtTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(int, size2x);
    // QImage can be loaded without a GUI application object, which QPixmap would need.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    const QString companion = path.left(path.size() - 4) + "@2x.png";
    const QImage image2x(companion);
    QVERIFY2(!image2x.isNull(), qPrintable(companion));
    // QImage::size() counts real pixels whatever the device pixel ratio, so a 36-pixel icon is
    // expected to give 72 here.
    QCOMPARE(image2x.size(), QSize(size2x, size2x));
}

// Creates a QCoreApplication, which installing a translator needs, but no GUI application. The moc
// output is included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestFileTypes)
#include "test_file_types.moc"
