#pragma once

#include "platform/Runtime/detail/GLibOwners.hpp"
#include "platform/UI/Geometry.hpp"

#include <gtk/gtk.h>

namespace platform {

/// A GTK widget whose behaviour is written as C++ virtuals. By default it is empty.
class CustomWidget {
public:
    CustomWidget();
    CustomWidget(const CustomWidget&) = delete;
    CustomWidget& operator=(const CustomWidget&) = delete;
    virtual ~CustomWidget();

    GtkWidget* widget() const { return widget_.get(); }

protected:
    virtual CGSize naturalSize() const { return {}; }
    virtual void allocate(int /*width*/, int /*height*/) {}
    virtual void snapshot(GtkSnapshot* /*snapshot*/) {}
    /// Whether the widget itself takes input at the point. GTK asks the children first, from the top one down.
    virtual bool contains(CGPoint /*point*/) { return false; }

private:
    struct Instance;

    OwnedObject<GtkWidget> widget_;
};

} // namespace platform
