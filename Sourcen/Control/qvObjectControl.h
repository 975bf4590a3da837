#pragma once

#include "Base/qvQString.h"

#include <QtCore/QtGlobal>

#include <list>
#include <map>
#include <type_traits>

// A registry of objects by name, as a control keeps its filters, bitmaps, source paths, wanted
// sizes and row counters. The registry owns its objects; one object may carry several names
// (a bitmap can be one step's output and the next step's input) and is deleted when its last
// name goes, so it is deleted exactly once. T is a pointer type; a null pointer may be
// registered and is never deleted. The registry has no lock: its owner guards it.
template<class T>
class CqvObjectControl
{
    static_assert(std::is_pointer_v<T>, "CqvObjectControl holds pointers");

public:
    CqvObjectControl() = default;
    CqvObjectControl(const CqvObjectControl&) = delete;
    CqvObjectControl& operator=(const CqvObjectControl&) = delete;

    // The number of names that map to the object.
    virtual qint64 countNames(T object) const
    {
        qint64 count = 0;
        for (const auto& entry : m_objects) {
            if (entry.second == object) ++count;
        }
        return count;
    }

    virtual ~CqvObjectControl() { CqvObjectControl::clear(); }

    // Deletes every object once, at its last name in name order, and forgets all names.
    virtual void clear()
    {
        for (auto& entry : m_objects) {
            if (entry.second && countNames(entry.second) == 1) delete entry.second;
            // Nulling the entry lowers the count of the object's remaining names.
            entry.second = nullptr;
        }
        m_objects.clear();
    }

    virtual T get(CqvQString name) const
    {
        const auto it = m_objects.find(name);
        return it == m_objects.end() ? nullptr : it->second;
    }

    // Registers the object under the name. An existing name is kept unless `replace` is true;
    // then its former object is deleted when this was its last name. Returns false only when
    // the name exists and `replace` is false; the caller then still owns the object.
    virtual bool set(CqvQString name, T object, bool replace)
    {
        const auto it = m_objects.find(name);
        if (it == m_objects.end()) {
            m_objects.emplace(std::move(name), object);
            return true;
        }
        if (!replace) return false;
        if (it->second == object) return true;
        if (it->second && countNames(it->second) == 1) delete it->second;
        it->second = object;
        return true;
    }

    // Forgets the name; its object is deleted when this was its last name.
    virtual void remove(CqvQString name)
    {
        const auto it = m_objects.find(name);
        if (it == m_objects.end()) return;
        if (it->second && countNames(it->second) == 1) delete it->second;
        m_objects.erase(it);
    }

    // Forgets every name of the object. With `deleteObject` false the caller takes the object
    // over; with true it is deleted once.
    virtual void removeObject(T object, bool deleteObject)
    {
        bool found = false;
        for (auto it = m_objects.begin(); it != m_objects.end();) {
            if (it->second == object) {
                it = m_objects.erase(it);
                found = true;
            } else {
                ++it;
            }
        }
        // An object that carried no name is not ours to delete.
        if (found && deleteObject) delete object;
    }

    virtual bool contains(T object) const { return countNames(object) > 0; }

    // All names in CqvQString order.
    virtual std::list<CqvQString> getNames() const
    {
        std::list<CqvQString> names;
        for (const auto& entry : m_objects) names.push_back(entry.first);
        return names;
    }

private:
    std::map<CqvQString, T> m_objects;
};
