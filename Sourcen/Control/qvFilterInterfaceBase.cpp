#include "Control/qvFilterInterfaceBase.h"

CqvFilterInterfaceBase::CqvFilterInterfaceBase(CqvFilterBase* filter) : QObject(nullptr), m_filter(filter) { }

CqvFilterInterfaceBase::~CqvFilterInterfaceBase() = default;
