#pragma once

#include "Base/qvQString.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

#include <string>

class CqvParameterSet;

// One element of the system's XML dialect: a name, an optional text and owned children; no
// attributes. Setting a text also sets a number read from it ("TRUE..." counts as 1). A plain
// object owned by its parent element: large documents hold millions of them.
class CqvXmlElement
{
public:
    CqvXmlElement();
    // Deep copy: the copy owns new copies of every child and has no parent.
    CqvXmlElement(const CqvXmlElement& other);
    CqvXmlElement& operator=(const CqvXmlElement&) = delete;
    ~CqvXmlElement();

    // Clears the element; a non-empty name is taken with the two flags and the element is
    // detached from its parent.
    void setName(const CqvQString& name, bool flag1 = false, bool flag2 = true);
    CqvXmlElement* addChild(const CqvQString& name, bool flag1 = false, bool flag2 = true);
    CqvXmlElement* addChildWithText(
        const CqvQString& name, const CqvQString& text, bool flag1 = false, bool flag2 = true);

    bool getText(CqvQString& text) const;
    bool getText(std::string& text) const;
    void setText(const CqvQString& text);
    void setText(const std::string& text);
    void setTextBool(bool value);
    void clearText();
    // Deletes every child and resets name, value and flags.
    void clear();

    const CqvQString& getName() const { return m_name; }
    const CqvQString& getTextValue() const { return m_text; }
    double getNumber() const { return m_number; }
    bool hasText() const { return m_hasText; }
    const QList<CqvXmlElement*>& getChildren() const { return m_children; }
    CqvXmlElement* getParentElement() const { return m_parentElement; }
    // The first child of that name, or none.
    CqvXmlElement* childByName(const CqvQString& name) const;

    // One child per entry of the set, in key order.
    void addParameterChildren(const CqvParameterSet& set);
    // Every child with a text becomes an entry name -> text (inserted or overwritten).
    void readParameterChildren(CqvParameterSet& set) const;

private:
    void detach();
    void deleteChildren();

    CqvQString m_name;
    QList<CqvXmlElement*> m_children;
    CqvXmlElement* m_parentElement = nullptr;
    CqvQString m_text;
    double m_number = 0.0;
    bool m_hasText = false;
    bool m_flag1 = false;
    bool m_flag2 = true;
};
Q_DECLARE_METATYPE(CqvXmlElement)
