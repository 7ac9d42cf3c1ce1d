#pragma once
// A prototype on the session fixture's temporary folders (with the build's fonts), preferences in
// memory and fixed time,
// created as its boot hook creates it (a component on a node of a headless host's scene), with
// its GUI run by hand: frames on a screen of a chosen size, clicks on what the last frame drew.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/session_fixture.h"
#include "platform/gfx/draw_list.h"
#include "platform/host/headless_host.h"
#include "platform/imgui/immediate_gui.h"
#include "prototype/zimbry_prototype.h"

namespace ZimbryCards::Testing {

using Platform::GuiEventType;
using Platform::ImmediateGui;
using Prototype::ZimbryPrototype;
using View = ZimbryPrototype::View;

class PrototypeTest : public GameSessionTest {
protected:
    void SetUp() override {
        GameSessionTest::SetUp();
        // The build's fonts, so that texts are measured and laid out as on a screen.
        fs::copy(fs::path(ZC_RESOURCE_DIR) / "Polices", _root / "res" / "Polices", fs::copy_options::recursive);
        // Every atomic write of the save file, counted as it is about to replace the file.
        Platform::Files::SetAtomicWriteHook([this](const std::string& temp) {
            if (temp.find("sauvegarde.json") != std::string::npos) ++_saves;
        });
    }
    void TearDown() override {
        _host.reset();
        GameSessionTest::TearDown();
    }

    // Creates the prototype (its start-up runs) and draws a first frame; the screen is
    // `height` / 900 GUI units per pixel.
    ZimbryPrototype& Start(Platform::Disk& disk = Platform::Disk::Real(), int width = 1440, int height = 900) {
        _width = width;
        _height = height;
        _host = std::make_unique<Platform::HeadlessHost>(width, height);
        _prototype = &_host->GetScene().CreateNode(ZimbryPrototype::ObjectName).Add<ZimbryPrototype>(disk);
        Frame();
        return *_prototype;
    }
    ZimbryPrototype& P() { return *_prototype; }

    // One frame: the queued inputs, then a layout and a repaint.
    void Frame() {
        _list.Clear();
        _gui.Frame(_width, _height, _list, [this](ImmediateGui& gui) { _prototype->OnGui(gui); });
    }
    void Queue(GuiEventType type, Platform::Vec2 at, Platform::Vec2 delta = {}) { _gui.Queue({type, at, delta}); }
    // Presses and releases at the centre of a text of the last frame, then draws a frame; false
    // when that text is not on the screen.
    bool Click(std::string_view text) {
        const std::optional<Platform::Rect> r = _gui.FindDrawn(text);
        if (!r) return false;
        Queue(GuiEventType::PointerDown, r->Center());
        Queue(GuiEventType::PointerUp, r->Center());
        Frame();
        return true;
    }
    bool Shows(std::string_view text) const { return _gui.FindDrawn(text).has_value(); }
    std::optional<Platform::Rect> Where(std::string_view text) const { return _gui.FindDrawn(text); }
    // The first text of the last frame that starts with `prefix`, or "".
    std::string DrawnStartingWith(std::string_view prefix) const {
        for (const ImmediateGui::DrawnText& d : _gui.Drawn())
            if (std::string_view(d.text).substr(0, prefix.size()) == prefix) return d.text;
        return "";
    }
    int SavesWritten() const { return _saves; }
    const std::vector<ImmediateGui::DrawnText>& Drawn() const { return _gui.Drawn(); }
    const Platform::DrawList& List() const { return _list; }

    int _saves = 0;

private:
    std::unique_ptr<Platform::HeadlessHost> _host;
    ZimbryPrototype* _prototype = nullptr;
    ImmediateGui _gui;
    Platform::DrawList _list;
    int _width = 1440, _height = 900;
};

}  // namespace ZimbryCards::Testing
