/*
 * Counts nested handlers through a scoped object, so that exceptions unwind the counter too.
 */
#include "gui/events.h"

#include "gui/application.h"

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

namespace {
int g_depth = 0;
}

int HandlerDepth() { return g_depth; }

void RunHandler(const std::function<void()>& body)
{
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    };
    if (g_depth > 0) {
        Depth d;
        body();
        return;
    }
    try {
        Depth d;
        body();
    } catch (...) {
        // Depth is already destroyed here, so HandleException starts with the counter back at 0.
        Application->HandleException(std::current_exception());
    }
}
