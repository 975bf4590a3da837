#pragma once

#include <QtCore/QObject>

class QCheckBox;
class QDialog;

// The user's consent to the data transfer of the software update, for the running program and,
// when the user agreed to it, for later runs (the boolean "updateAgreement" of the application's
// QSettings). The update check asks through askIfNeeded before it sends anything; the options
// dialog shows and withdraws the lasting agreement.
class CqvDisclaimer : public QObject
{
    Q_OBJECT

public:
    enum EqvDecision : int
    {
        EqvDecision_NotAsked = 0,
        EqvDecision_Declined = 1, // asked and not agreed this time: the next check asks again
        EqvDecision_Agreed = 2    // final for the object's life
    };

    explicit CqvDisclaimer(QObject* parent = nullptr);
    ~CqvDisclaimer() override;

    bool isAgreed() const { return mDecision == EqvDecision_Agreed; }
    bool isFutureAgreed() const { return mFuture; }
    int decision() const { return mDecision; }

    // Runs the consent dialog unless the decision is already "agreed"; stores the lasting
    // agreement when the user gave it. A cancelled dialog changes nothing.
    void askIfNeeded();

    static bool isAgreementStored();
    static void resetAgreement();

public slots:
    // The boxes are coupled: the future agreement implies the current one.
    void slotCurrentAgreementChecked();
    void slotFutureAgreementChecked();

private:
    struct SqvForm;
    SqvForm* mForm = nullptr; // only while the dialog is open
    int mDecision = EqvDecision_NotAsked;
    bool mFuture = false;
};
