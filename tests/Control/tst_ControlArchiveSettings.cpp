// A stored frame setting given to a control, and the control's answers to the archive
// settings: which colour modes and film types its filters accept.
#include "Control/qvControl.h"
#include "Control/qvXMLControl.h"
#include "qvFrameSettingsDocument.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

namespace {
QString writeDocument(CqvXml& document)
{
    const QString path = QDir(NqvTestEnv::privateHome()).filePath(QStringLiteral("FrameSettingsArchive.xml"));
    EXPECT_TRUE(NqvTestEnv::writeFile(path, document.toString().toQString().toUtf8()));
    return path;
}
} // namespace

TEST(ControlArchiveSettings, EveryColourModeAgainstTheFiltersOfAFrameSetting)
{
    CqvXml document;
    // gamma and colour management count for no mode
    addFrameSetting(document, "Managed", {"qvCMSInToWork", "qvGamma", "qvCMSWorkToOut"});
    addFrameSetting(document, "Selective", {"qvGamma", "qvScc_1"});
    addFrameSetting(document, "Curves", {"qvGradMZWR"});
    // a black-listed step is not there for the question
    addFrameSetting(document, "SelectiveOff", {"qvScc_1", "qvUSM"}, {"qvScc_1", "qvUSM"});
    const CqvXMLControl xml(writeDocument(document));

    struct Case
    {
        const char* setting;
        // the answers for the modes 1 to 9
        bool accepted[9];
    };
    const Case cases[] = {
        {"Managed", {true, true, true, true, true, true, true, true, true}},
        // grey refuses the selective colour step, the raw modes and line art any step
        {"Selective", {true, true, false, false, false, false, false, false, false}},
        {"Curves", {true, true, false, false, true, true, false, false, true}},
        {"SelectiveOff", {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        CqvControl control("qvControlThread0000");
        xml.applyFrameSetting(QString::fromLatin1(c.setting), &control);
        ASSERT_FALSE(control.getFilterIDs().isEmpty()) << c.setting;
        for (int mode = 1; mode <= 9; ++mode)
            EXPECT_EQ(control.allFiltersAcceptColorMode(EqvActionCMode(mode)), c.accepted[mode - 1])
                << c.setting << " mode " << mode;
    }
}

TEST(ControlArchiveSettings, TheNegativeConversionDecidesTheFilmType)
{
    CqvXml document;
    addFrameSetting(document, "Negative", {"qvGamma", "qvTonaquist"});
    addFrameSetting(document, "NegativeOff", {"qvGamma", "qvTonaquist"}, {"qvTonaquist"});
    addFrameSetting(document, "Plain", {"qvGamma"});
    const CqvXMLControl xml(writeDocument(document));
    struct Case
    {
        const char* setting;
        // no film type (0), positive, Kodachrome, negative
        bool accepted[4];
    };
    const Case cases[] = {
        {"Negative", {true, false, false, true}},
        {"NegativeOff", {true, true, true, false}},
        {"Plain", {true, true, true, false}},
    };
    for (const Case& c : cases) {
        CqvControl control("qvControlThread0000");
        xml.applyFrameSetting(QString::fromLatin1(c.setting), &control);
        for (int film = 0; film <= 3; ++film)
            EXPECT_EQ(control.allFiltersAcceptPosNegMode(EqvActionPosNeg(film)), c.accepted[film])
                << c.setting << " film " << film;
    }

    // a name the document does not hold leaves the control as it was, and so does no control
    CqvControl control("qvControlThread0000");
    xml.applyFrameSetting(QStringLiteral("Negative"), &control);
    xml.applyFrameSetting(QStringLiteral("Missing"), &control);
    EXPECT_TRUE(control.hasFilter(QStringLiteral("qvTonaquist")));
    xml.applyFrameSetting(QStringLiteral("Negative"), nullptr);
}
