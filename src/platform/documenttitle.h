#pragma once
// The document's title for display: the file name, or the translated "Nouvelle Mission" for a
// mission that has no file yet.
#include <QString>

class COrvaneDoc;

QString DocumentTitle(const COrvaneDoc& doc);
