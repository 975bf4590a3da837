#pragma once

#include <QtCore/QObject>

class CqvFilterBase;

// The base of every filter panel: a QObject without parent that its filter creates in
// getInterface and deletes with itself. The panel edits the filter it was made for.
class CqvFilterInterfaceBase : public QObject
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceBase(CqvFilterBase* filter);
    ~CqvFilterInterfaceBase() override;

    CqvFilterBase* getFilter() const { return m_filter; }

private:
    CqvFilterBase* m_filter = nullptr;
};
