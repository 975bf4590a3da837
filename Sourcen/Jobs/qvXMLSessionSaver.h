#pragma once

#include "Jobs/qvXMLSaver.h"

// Writes the job list's current job as the job file of the given name in the jobs folder.
class CqvXMLSessionSaver : public CqvXMLSaver
{
    Q_OBJECT
public:
    CqvXMLSessionSaver(const QString& jobName, const std::atomic<bool>* continueFlag);
    ~CqvXMLSessionSaver() override;

protected:
    void saveToFile() override;
};
