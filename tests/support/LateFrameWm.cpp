// A window manager of the desktop tests that frames windows late: it maps a
// window at once, without a frame, grants the program every move and resize
// it asks for, and frames the window only once the program has stopped
// placing it. The frame (a title bar and borders) goes around the window's
// own area where that lies, so the program sees no move of its window, only
// the frame the window manager says it drew (_NET_FRAME_EXTENTS and the
// synthetic ConfigureNotify a window manager sends).
//
// "Stopped placing it": after the MapRequest the window manager pings the
// program (_NET_WM_PING, which Qt answers from its event loop) and frames the
// window after two answers in a row with no request for the window between
// ping and answer. A program's requests reach the window manager before its
// answer, and a step the program posted before answering one ping has run
// before it answers the next: a placement queued at the window's show comes
// before the frame.
//
// A maximised window is framed at once (title bar, no borders) and fills the
// screen. Run on a display nobody else manages: `DISPLAY=:n late-frame-wm`.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr int kTitle = 24;  // the title bar's height
constexpr int kBorder = 4;  // the width of the other three sides
constexpr uint32_t kWinGravityFlag = 1u << 9; // WM_NORMAL_HINTS: win_gravity given
constexpr uint32_t kStaticGravity = 10;

xcb_connection_t* conn = nullptr;
xcb_screen_t* screen = nullptr;

struct Atoms
{
    xcb_atom_t supported, check, frameExtents, clientList, clientListStacking, netWmState, maxHorz, maxVert,
        ping, wmProtocols, wmState, netWmName, utf8String, wmNormalHints;
} atoms;

xcb_atom_t intern(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(strlen(name)), name), nullptr);
    if (!reply) {
        fprintf(stderr, "late-frame-wm: no atom %s\n", name);
        exit(1);
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

// A property's 32-bit values (none where the window has no such property).
std::vector<uint32_t> property32(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(conn, xcb_get_property(conn, 0, window, name, type, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

bool contains(const std::vector<uint32_t>& values, uint32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void setProperty32(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const std::vector<uint32_t>& values)
{
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, name, type, 32, uint32_t(values.size()),
                        values.data());
}

struct Client
{
    xcb_window_t frame = XCB_NONE;       // none until framed
    int left = 0, right = 0, top = 0, bottom = 0; // the frame's sides
    int x = 0, y = 0, width = 1, height = 1;      // its own area on the root, once framed
    int unmapsToIgnore = 0;              // the unmap of a mapped window's reparenting
    uint32_t ping = 0;                   // the ping awaited
    bool asked = false;                  // a request for the window since that ping
    int quietAnswers = 0;
};

std::map<xcb_window_t, Client> clients;
std::vector<xcb_window_t> mappingOrder;
std::vector<xcb_window_t> stackingOrder; // bottom to top
uint32_t lastPing = 0;

void publishLists()
{
    setProperty32(screen->root, atoms.clientList, XCB_ATOM_WINDOW, mappingOrder);
    setProperty32(screen->root, atoms.clientListStacking, XCB_ATOM_WINDOW, stackingOrder);
}

void restack(xcb_window_t window, bool toTop)
{
    stackingOrder.erase(std::remove(stackingOrder.begin(), stackingOrder.end(), window), stackingOrder.end());
    stackingOrder.insert(toTop ? stackingOrder.end() : stackingOrder.begin(), window);
}

// What a window manager tells a window it moved without the server telling it
// (ICCCM 4.1.5): its own area on the root.
void sendConfigureNotify(xcb_window_t window, const Client& c)
{
    xcb_configure_notify_event_t event = {};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.above_sibling = XCB_NONE;
    event.x = int16_t(c.x);
    event.y = int16_t(c.y);
    event.width = uint16_t(c.width);
    event.height = uint16_t(c.height);
    event.border_width = 0;
    event.override_redirect = 0;
    xcb_send_event(conn, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&event));
}

void sendPing(xcb_window_t window, Client& c)
{
    c.ping = ++lastPing;
    c.asked = false;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atoms.wmProtocols;
    event.data.data32[0] = atoms.ping;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = window;
    event.data.data32[3] = c.ping;
    xcb_send_event(conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

// Puts the window into a frame with the given sides around its own area,
// which stays where it lies on the root; keeps its place in the stacking and
// its focus. The frame comes to the program as a whole: the server is held
// meanwhile.
void frameWindow(xcb_window_t window, Client& c, int left, int right, int top, int bottom, bool mapped)
{
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, window), nullptr);
    if (!geometry)
        return;
    c.x = geometry->x;
    c.y = geometry->y;
    c.width = geometry->width;
    c.height = geometry->height;
    free(geometry);
    c.left = left;
    c.right = right;
    c.top = top;
    c.bottom = bottom;

    xcb_grab_server(conn);
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr);
    const bool focused = focus && focus->focus == window;
    free(focus);
    c.frame = xcb_generate_id(conn);
    const uint32_t frameValues[] = {0x3c5a78, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, c.frame, screen->root, int16_t(c.x - left), int16_t(c.y - top),
                      uint16_t(c.width + left + right), uint16_t(c.height + top + bottom), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      frameValues);
    if (mapped) {
        const uint32_t above[] = {window, XCB_STACK_MODE_ABOVE};
        xcb_configure_window(conn, c.frame, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, above);
        ++c.unmapsToIgnore;
    }
    setProperty32(window, atoms.frameExtents, XCB_ATOM_CARDINAL,
                  {uint32_t(left), uint32_t(right), uint32_t(top), uint32_t(bottom)});
    xcb_change_save_set(conn, XCB_SET_MODE_INSERT, window);
    xcb_reparent_window(conn, window, c.frame, int16_t(left), int16_t(top));
    xcb_map_window(conn, c.frame);
    sendConfigureNotify(window, c);
    if (focused)
        xcb_set_input_focus(conn, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_ungrab_server(conn);
}

void manage(xcb_window_t window)
{
    if (clients.count(window)) {
        xcb_map_window(conn, window);
        return;
    }
    Client& c = clients[window];
    mappingOrder.push_back(window);
    stackingOrder.push_back(window);
    const uint32_t onTop[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(conn, window, XCB_CONFIG_WINDOW_STACK_MODE, onTop);
    const std::vector<uint32_t> state = property32(window, atoms.netWmState, XCB_ATOM_ATOM);
    if (contains(state, atoms.maxHorz) && contains(state, atoms.maxVert)) {
        const uint32_t area[] = {0, uint32_t(kTitle), screen->width_in_pixels,
                                 uint32_t(screen->height_in_pixels - kTitle)};
        xcb_configure_window(conn, window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             area);
        frameWindow(window, c, 0, 0, kTitle, 0, false);
        xcb_map_window(conn, window);
    } else {
        xcb_map_window(conn, window);
        // A window that cannot answer a ping is framed at once.
        if (contains(property32(window, atoms.wmProtocols, XCB_ATOM_ATOM), atoms.ping))
            sendPing(window, c);
        else
            frameWindow(window, c, kBorder, kBorder, kTitle, kBorder, true);
    }
    setProperty32(window, atoms.wmState, atoms.wmState, {1 /* NormalState */, XCB_NONE});
    xcb_set_input_focus(conn, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    publishLists();
}

void unmanage(xcb_window_t window, bool destroyed)
{
    const auto it = clients.find(window);
    if (it == clients.end())
        return;
    const Client& c = it->second;
    if (c.frame != XCB_NONE) {
        if (!destroyed) {
            xcb_delete_property(conn, window, atoms.frameExtents);
            xcb_reparent_window(conn, window, screen->root, int16_t(c.x), int16_t(c.y));
            xcb_change_save_set(conn, XCB_SET_MODE_DELETE, window);
        }
        xcb_destroy_window(conn, c.frame);
    }
    clients.erase(it);
    mappingOrder.erase(std::remove(mappingOrder.begin(), mappingOrder.end(), window), mappingOrder.end());
    stackingOrder.erase(std::remove(stackingOrder.begin(), stackingOrder.end(), window), stackingOrder.end());
    publishLists();
}

// The position asked for is that of the window's own area (static gravity)
// or of its frame (north-west, the default; Qt's choice where the program
// placed the window by its frame).
bool placedByOwnArea(xcb_window_t window)
{
    const std::vector<uint32_t> hints = property32(window, atoms.wmNormalHints, XCB_ATOM_ANY);
    return hints.size() >= 18 && (hints[0] & kWinGravityFlag) && hints[17] == kStaticGravity;
}

void configure(const xcb_configure_request_event_t* e)
{
    const auto it = clients.find(e->window);
    const bool restacked = e->value_mask & XCB_CONFIG_WINDOW_STACK_MODE;
    if (it != clients.end() && restacked) {
        restack(e->window, e->stack_mode == XCB_STACK_MODE_ABOVE);
        publishLists();
    }
    if (it == clients.end() || it->second.frame == XCB_NONE) {
        // Not framed: as asked.
        if (it != clients.end())
            it->second.asked = true;
        std::vector<uint32_t> values;
        const uint16_t mask = e->value_mask & ~XCB_CONFIG_WINDOW_SIBLING;
        if (mask & XCB_CONFIG_WINDOW_X)
            values.push_back(uint32_t(int32_t(e->x)));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values.push_back(uint32_t(int32_t(e->y)));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values.push_back(e->width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values.push_back(e->height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values.push_back(e->border_width);
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values.push_back(e->stack_mode);
        xcb_configure_window(conn, e->window, mask, values.data());
        return;
    }
    Client& c = it->second;
    const bool byOwnArea = placedByOwnArea(e->window);
    if (e->value_mask & XCB_CONFIG_WINDOW_X)
        c.x = e->x + (byOwnArea ? 0 : c.left);
    if (e->value_mask & XCB_CONFIG_WINDOW_Y)
        c.y = e->y + (byOwnArea ? 0 : c.top);
    if (e->value_mask & XCB_CONFIG_WINDOW_WIDTH)
        c.width = std::max<int>(1, e->width);
    if (e->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
        c.height = std::max<int>(1, e->height);
    const uint32_t size[] = {uint32_t(c.width), uint32_t(c.height)};
    xcb_configure_window(conn, e->window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    const uint32_t outer[] = {uint32_t(c.x - c.left), uint32_t(c.y - c.top), uint32_t(c.width + c.left + c.right),
                              uint32_t(c.height + c.top + c.bottom),
                              uint32_t(restacked ? e->stack_mode : XCB_STACK_MODE_ABOVE)};
    xcb_configure_window(conn, c.frame,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | (restacked ? XCB_CONFIG_WINDOW_STACK_MODE : 0),
                         outer);
    sendConfigureNotify(e->window, c);
}

// The program's answer to a ping: the window is framed after the second
// answer in a row with no request for it since its ping.
void answered(const xcb_client_message_event_t* e)
{
    const auto it = clients.find(e->data.data32[2]);
    if (it == clients.end() || it->second.frame != XCB_NONE || it->second.ping != e->data.data32[3])
        return;
    Client& c = it->second;
    c.quietAnswers = c.asked ? 0 : c.quietAnswers + 1;
    if (c.quietAnswers >= 2)
        frameWindow(it->first, c, kBorder, kBorder, kTitle, kBorder, true);
    else
        sendPing(it->first, c);
}

void takeDesktop()
{
    const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_generic_error_t* error =
        xcb_request_check(conn, xcb_change_window_attributes_checked(conn, screen->root, XCB_CW_EVENT_MASK, events));
    if (error) {
        fprintf(stderr, "late-frame-wm: another window manager runs on the display\n");
        exit(1);
    }
    const char* names[] = {"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_FRAME_EXTENTS", "_NET_CLIENT_LIST",
                           "_NET_CLIENT_LIST_STACKING", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ",
                           "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_PING", "WM_PROTOCOLS", "WM_STATE",
                           "_NET_WM_NAME", "UTF8_STRING", "WM_NORMAL_HINTS"};
    xcb_atom_t* fields[] = {&atoms.supported, &atoms.check, &atoms.frameExtents, &atoms.clientList,
                            &atoms.clientListStacking, &atoms.netWmState, &atoms.maxHorz, &atoms.maxVert,
                            &atoms.ping, &atoms.wmProtocols, &atoms.wmState, &atoms.netWmName,
                            &atoms.utf8String, &atoms.wmNormalHints};
    for (size_t i = 0; i < sizeof names / sizeof *names; ++i)
        *fields[i] = intern(names[i]);
    setProperty32(screen->root, atoms.supported, XCB_ATOM_ATOM,
                  {atoms.supported, atoms.check, atoms.frameExtents, atoms.clientList, atoms.clientListStacking,
                   atoms.netWmState, atoms.maxHorz, atoms.maxVert, atoms.ping});
    publishLists();
    // Last: the desktop's scripts take the check window as the sign that the
    // window manager is ready.
    const xcb_window_t check = xcb_generate_id(conn);
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, check, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "late-frame-wm";
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, check, atoms.netWmName, atoms.utf8String, 8,
                        uint32_t(sizeof name - 1), name);
    setProperty32(check, atoms.check, XCB_ATOM_WINDOW, {check});
    setProperty32(screen->root, atoms.check, XCB_ATOM_WINDOW, {check});
    xcb_flush(conn);
}

} // namespace

int main()
{
    // A display that has just started may turn the first connections away
    // on a loaded machine: tried again until 10 s have passed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
        conn = xcb_connect(nullptr, nullptr);
        const int error = xcb_connection_has_error(conn);
        if (!error)
            break;
        xcb_disconnect(conn);
        if (std::chrono::steady_clock::now() > deadline) {
            fprintf(stderr, "late-frame-wm: no connection to the display (xcb error %d)\n", error);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    takeDesktop();
    // Errors (a request for a window the program destroyed meanwhile) are left alone.
    while (xcb_generic_event_t* event = xcb_wait_for_event(conn)) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST:
            manage(reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST:
            configure(reinterpret_cast<xcb_configure_request_event_t*>(event));
            break;
        case XCB_UNMAP_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            const auto it = clients.find(e->window);
            if (it != clients.end() && it->second.unmapsToIgnore > 0 && !(event->response_type & 0x80))
                --it->second.unmapsToIgnore;
            else
                unmanage(e->window, false);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            unmanage(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window, true);
            break;
        case XCB_CLIENT_MESSAGE: {
            const auto* e = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (e->type == atoms.wmProtocols && e->data.data32[0] == atoms.ping && e->window == screen->root)
                answered(e);
            break;
        }
        default:
            break;
        }
        free(event);
        xcb_flush(conn);
    }
    return 0;
}
