#include "Options/qvFilterOptions.h"
#include "Options/qvSingleArchivePassword.h"
#include "qvTestOptions.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

using namespace NqvSingleArchivePassword;

namespace {
// SHA-1 of "abc", as older options files stored the password "abc".
const QString kLegacyAbc = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
} // namespace

TEST(SingleArchivePassword, StoredFormIsSaltedPbkdf2)
{
    const QString stored = hashSACPassword(QStringLiteral("secret"));
    const QStringList parts = stored.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4) << stored.toStdString();
    EXPECT_EQ(parts.at(0), QString("pbkdf2-sha256"));
    EXPECT_GE(parts.at(1).toInt(), 100000);
    EXPECT_EQ(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(parts.at(3).toLatin1()).size(), 32);
    EXPECT_FALSE(stored.contains(legacyDigest(QStringLiteral("secret"))));
    EXPECT_FALSE(stored.contains(QStringLiteral("secret")));

    // a fresh salt each time: equal passwords give different stored texts that both verify
    const QString again = hashSACPassword(QStringLiteral("secret"));
    EXPECT_NE(again, stored);
    EXPECT_EQ(verify(QStringLiteral("secret"), stored), EqvPasswordCheck_Match);
    EXPECT_EQ(verify(QStringLiteral("secret"), again), EqvPasswordCheck_Match);
    EXPECT_EQ(verify(QStringLiteral("Secret"), stored), EqvPasswordCheck_Mismatch);
    EXPECT_EQ(verify(QString(), stored), EqvPasswordCheck_Mismatch);

    // UTF-8 text, not Latin-1 or UTF-16, goes into the key derivation
    const QString umlaut = QString::fromUtf8("p\xc3\xa4ss");
    EXPECT_EQ(verify(umlaut, hashSACPassword(umlaut)), EqvPasswordCheck_Match);
    EXPECT_EQ(verify(QStringLiteral("p?ss"), hashSACPassword(umlaut)), EqvPasswordCheck_Mismatch);

    EXPECT_TRUE(hashSACPassword(QString()).isEmpty());
}

TEST(SingleArchivePassword, KeyMatchesThePublishedPbkdf2Vector)
{
    // PBKDF2-HMAC-SHA256 test vector of RFC 7914, section 11: "passwd", salt "salt", 1 iteration
    // (the first 32 of its 64 bytes).
    const QByteArray key
        = QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    const QString stored = hashSACPassword(QStringLiteral("passwd"), QByteArray("salt"), 1);
    EXPECT_EQ(stored, "pbkdf2-sha256$1$c2FsdA==$" + QString::fromLatin1(key.toBase64()));
    // an iteration count below today's still verifies, but asks to be replaced
    EXPECT_EQ(verify(QStringLiteral("passwd"), stored), EqvPasswordCheck_MatchOutdated);
}

TEST(SingleArchivePassword, OldUnsaltedDigestVerifiesAsOutdated)
{
    EXPECT_EQ(verify(QStringLiteral("abc"), kLegacyAbc), EqvPasswordCheck_MatchOutdated);
    EXPECT_EQ(verify(QStringLiteral("abd"), kLegacyAbc), EqvPasswordCheck_Mismatch);
    EXPECT_EQ(legacyDigest(QStringLiteral("abc")), kLegacyAbc);
    // UTF-8 bytes, not Latin-1
    EXPECT_EQ(
        legacyDigest(QString::fromUtf8("\xc3\xa4")), QString("961fa22f61a56e19f3f5f8867901ac8cf5e6d11f"));
}

TEST(SingleArchivePassword, MalformedStoredTextsNeverMatch)
{
    const QString good = hashSACPassword(QStringLiteral("abc"), QByteArray("0123456789abcdef"), 1000);
    const QStringList parts = good.split(QLatin1Char('$'));
    ASSERT_EQ(verify(QStringLiteral("abc"), good), EqvPasswordCheck_MatchOutdated);
    auto with = [&](int index, const QString& value) {
        QStringList copy = parts;
        copy[index] = value;
        return copy.join(QLatin1Char('$'));
    };
    const struct
    {
        const char* what;
        QString stored;
    } cases[] = {
        {"empty", QString()},
        {"upper-case digest", kLegacyAbc.toUpper()},
        {"short digest", kLegacyAbc.left(39)},
        {"other scheme", with(0, "pbkdf2-sha1")},
        {"iterations not a number", with(1, "many")},
        {"zero iterations", with(1, "0")},
        // a tampered file must not make the check run for hours
        {"huge iteration count", with(1, "2000000000")},
        {"salt not base64", with(2, "!!!")},
        {"empty salt", with(2, "")},
        {"short key", with(3, QString::fromLatin1(QByteArray(31, 'k').toBase64()))},
        {"key not base64", with(3, "*")},
        {"missing part", parts.mid(0, 3).join(QLatin1Char('$'))},
        {"extra part", good + "$x"},
        {"the password itself", QStringLiteral("abc")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verify(QStringLiteral("abc"), c.stored), EqvPasswordCheck_Mismatch) << c.what;
}

TEST(SingleArchivePassword, OptionsSetVerifyAndChange)
{
    CqvTestOptions options;
    auto& v = options.values();
    const char* context = "Error description before starting SingleArchiveMode";
    const QString mismatch = CqvFilterOptions::tr("Passwords do not match!", context);
    const QString wrongOld = CqvFilterOptions::tr("Old password is not correct!", context);

    // no password yet: the old password is not asked for
    QString error = "before:";
    EXPECT_FALSE(options.changeSACPassword("one", "two", QString(), error));
    EXPECT_EQ(error, "before:" + mismatch);
    EXPECT_TRUE(v.SACPassWord.isEmpty());
    EXPECT_FALSE(options.verifySACPassword(QString()));

    error.clear();
    EXPECT_TRUE(options.changeSACPassword("first", "first", "anything", error));
    EXPECT_TRUE(error.isEmpty());
    const QString firstStored = v.SACPassWord;
    EXPECT_TRUE(firstStored.startsWith("pbkdf2-sha256$"));
    EXPECT_NE(firstStored, legacyDigest("first"));
    EXPECT_EQ(v.SACPassWordConfirmed, firstStored);
    EXPECT_TRUE(options.checkSACPassword());
    EXPECT_TRUE(options.verifySACPassword("first"));
    EXPECT_FALSE(options.verifySACPassword("First"));
    EXPECT_EQ(v.SACPassWord, firstStored); // a current form is not rewritten by a check

    // a wrong old password refuses and keeps everything
    EXPECT_FALSE(options.changeSACPassword("second", "second", "wrong", error));
    EXPECT_EQ(error, wrongOld);
    EXPECT_EQ(v.SACPassWord, firstStored);
    EXPECT_EQ(v.SACPassWordConfirmed, firstStored);

    // an empty new password keeps the old one
    error.clear();
    EXPECT_TRUE(options.changeSACPassword(QString(), QString(), "first", error));
    EXPECT_EQ(v.SACPassWord, firstStored);
    EXPECT_TRUE(error.isEmpty());

    EXPECT_TRUE(options.changeSACPassword("second", "second", "first", error));
    EXPECT_TRUE(options.verifySACPassword("second"));
    EXPECT_FALSE(options.verifySACPassword("first"));
    EXPECT_EQ(v.SACPassWordConfirmed, v.SACPassWord);

    options.setSACPassword(QString());
    EXPECT_TRUE(v.SACPassWord.isEmpty());
    EXPECT_TRUE(v.SACPassWordConfirmed.isEmpty());
}

TEST(SingleArchivePassword, OldDigestIsReplacedOnTheFirstSuccessfulCheck)
{
    CqvTestOptions options;
    auto& v = options.values();
    v.SACPassWord = kLegacyAbc;
    v.SACPassWordConfirmed = kLegacyAbc;

    EXPECT_FALSE(options.verifySACPassword("abd"));
    EXPECT_EQ(v.SACPassWord, kLegacyAbc); // a failed check changes nothing

    EXPECT_TRUE(options.verifySACPassword("abc"));
    EXPECT_TRUE(v.SACPassWord.startsWith("pbkdf2-sha256$"));
    EXPECT_EQ(v.SACPassWordConfirmed, v.SACPassWord);
    EXPECT_EQ(verify("abc", v.SACPassWord), EqvPasswordCheck_Match);
    EXPECT_TRUE(options.verifySACPassword("abc"));

    // a change that names the old password right upgrades too, then stores the new one
    CqvTestOptions other;
    other.values().SACPassWord = kLegacyAbc;
    other.values().SACPassWordConfirmed = kLegacyAbc;
    QString error;
    EXPECT_TRUE(other.changeSACPassword("new", "new", "abc", error));
    EXPECT_TRUE(other.verifySACPassword("new"));
    EXPECT_FALSE(other.values().SACPassWord.contains(kLegacyAbc));

    // an unconfirmed old digest stays unconfirmed, so checkSACPassword still clears it
    CqvTestOptions unconfirmed;
    unconfirmed.values().SACPassWord = kLegacyAbc;
    EXPECT_TRUE(unconfirmed.verifySACPassword("abc"));
    EXPECT_TRUE(unconfirmed.values().SACPassWordConfirmed.isEmpty());
    EXPECT_FALSE(unconfirmed.checkSACPassword());
}
