#pragma once
// What a view of the document implements. Views register with the document and must
// unregister before they are destroyed. Every observer hears of every change, the one that
// asked for it included: a view that wrote a value it already shows can ignore its own change.
#include "document/documentchange.h"

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    virtual void OnDocumentChanged(const DocumentChange& change) = 0;
    // The document became modified, or unmodified (new, open, save).
    virtual void OnModifiedChanged(bool /*modified*/) {}
};
