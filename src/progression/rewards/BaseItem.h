#pragma once

#include "ui/lists/VScrollView.h"

namespace bellhop {

// An item's icon ("imgIcon") and its count ("txtNum"), with a mark for one that has been taken ("objComplete").
class BaseItem : public VScrollCell {
public:
    void SetData(int itemid, int num);
    void SetComplete(bool complete);
};

}  // namespace bellhop
