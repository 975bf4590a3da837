/*
 * Keeps the element tree as raw pointers in both directions: m_children owns, m_parentElement only
 * points back. Both sides are changed together, since the destructor follows the back pointer to
 * leave the parent's list. Text and number also go together: setText and setTextBool fill both,
 * clearText resets both.
 */
#include "Base/qvXmlElement.h"

#include "Base/qvParameterSet.h"

CqvXmlElement::CqvXmlElement() = default;

CqvXmlElement::CqvXmlElement(const CqvXmlElement& other)
    : m_name(other.m_name),
      m_text(other.m_text),
      m_number(other.m_number),
      m_hasText(other.m_hasText),
      m_flag1(other.m_flag1),
      m_flag2(other.m_flag2)
{
    m_children.reserve(other.m_children.size());
    for (const CqvXmlElement* child : other.m_children) {
        // The recursion copies the whole subtree. A copied child starts without a parent, so it
        // has to be tied to this copy, not to the source element.
        CqvXmlElement* copy = new CqvXmlElement(*child);
        copy->m_parentElement = this;
        m_children.append(copy);
    }
}

CqvXmlElement::~CqvXmlElement()
{
    // An element deleted on its own leaves its parent's list; children deleted with their
    // parent do not need to.
    detach();
    deleteChildren();
}

void CqvXmlElement::deleteChildren()
{
    // The list is emptied and each back pointer cleared before the delete; otherwise the child's
    // destructor would search and change this list through detach, once per child.
    const QList<CqvXmlElement*> children = m_children;
    m_children.clear();
    for (CqvXmlElement* child : children) {
        child->m_parentElement = nullptr;
        delete child;
    }
}

void CqvXmlElement::detach()
{
    if (m_parentElement) m_parentElement->m_children.removeOne(this);
    m_parentElement = nullptr;
}

void CqvXmlElement::setName(const CqvQString& name, bool flag1, bool flag2)
{
    clear();
    // With an empty name the element ends up cleared but stays in its parent's list. With a name
    // it leaves that list, and the former parent no longer deletes it.
    if (name.isEmpty()) return;
    m_name = name;
    m_flag1 = flag1;
    m_flag2 = flag2;
    detach();
}

CqvXmlElement* CqvXmlElement::addChild(const CqvQString& name, bool flag1, bool flag2)
{
    auto* child = new CqvXmlElement;
    if (!name.isEmpty()) {
        child->m_name = name;
        child->m_flag1 = flag1;
        child->m_flag2 = flag2;
    }
    child->m_parentElement = this;
    m_children.append(child);
    return child;
}

CqvXmlElement* CqvXmlElement::addChildWithText(
    const CqvQString& name, const CqvQString& text, bool flag1, bool flag2)
{
    CqvXmlElement* child = addChild(name, flag1, flag2);
    child->setText(text);
    return child;
}

bool CqvXmlElement::getText(CqvQString& text) const
{
    text = m_text;
    return true;
}

bool CqvXmlElement::getText(std::string& text) const
{
    text = m_text.toStdString();
    return true;
}

void CqvXmlElement::setText(const CqvQString& text)
{
    clearText();
    if (!text.isEmpty()) {
        m_text = text;
        m_number = text.left(4).toQString().toUpper() == QLatin1String("TRUE") ? 1.0 : text.toDouble();
    }
    // Set for an empty text too, so such an element differs from one that never had a text.
    m_hasText = true;
}

void CqvXmlElement::setText(const std::string& text)
{
    setText(CqvQString(text));
}

void CqvXmlElement::setTextBool(bool value)
{
    m_text = CqvQString(value ? "TRUE" : "FALSE");
    m_number = value ? 1.0 : 0.0;
    m_hasText = true;
}

void CqvXmlElement::clearText()
{
    m_text.clear();
    m_number = 0.0;
}

void CqvXmlElement::clear()
{
    deleteChildren();
    m_name.clear();
    clearText();
    m_hasText = false;
    m_flag1 = false;
    m_flag2 = true;
    // A cleared child stays in its parent's list, which still owns it; only setName takes
    // an element out of its tree.
}

CqvXmlElement* CqvXmlElement::childByName(const CqvQString& name) const
{
    for (CqvXmlElement* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

void CqvXmlElement::addParameterChildren(const CqvParameterSet& set)
{
    for (const auto& entry : set) addChildWithText(entry.first, entry.second);
}

void CqvXmlElement::readParameterChildren(CqvParameterSet& set) const
{
    for (const CqvXmlElement* child : m_children)
        if (child->m_hasText) set.setValue(child->m_name.toStdString(), child->m_text);
}
