#pragma once

// A home folder with Options.ini and small solid DC6 sprites in a working folder, and an
// engine that loads them with an identity palette: a painted pixel's value is the palette
// index that painted it, an untouched one the key colour.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/editor_core.h"
#include "engine/preview/preview_state.h"
#include "graphics/dc6_decoder.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

struct PixelBox {
    int Left = 0, Top = 0, Right = -1, Bottom = -1; // inclusive; empty when Right < Left
    bool operator==(const PixelBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "(" << box.Left << "," << box.Top << ")-(" << box.Right << "," << box.Bottom
               << ")";
}

// Frames of one solid colour each, as the DC6 encoder writes them.
inline std::string SolidDC6(const std::vector<std::pair<int, int>>& sizes, uint8_t firstIndex) {
    Dc6Decoder sprite;
    sprite.InsertDirections(0, 1);
    for (size_t f = 0; f < sizes.size(); ++f)
        sprite.InsertFrames(ByteMap(sizes[f].first, sizes[f].second, uint8_t(firstIndex + f)),
                            int32_t(f), 1);
    std::vector<uint8_t> bytes = sprite.SaveToStream(false);
    return std::string(bytes.begin(), bytes.end());
}

class PreviewFixture : public ::testing::Test {
protected:
    TempFolder Home;
    ScriptedPrompt Prompt;
    std::unique_ptr<EditorCore> Main;
    // First palette index of each game file written.
    std::map<std::string, uint8_t> FirstIndex;
    uint8_t nextIndex_ = 1;

    // Writes gfx/name with frames of the given sizes, each its own colour.
    void Sprite(const std::string& name, std::vector<std::pair<int, int>> sizes) {
        FirstIndex[name] = nextIndex_;
        Home.Write("gfx/" + name, SolidDC6(sizes, nextIndex_));
        nextIndex_ = uint8_t(nextIndex_ + sizes.size());
    }
    static std::vector<std::pair<int, int>> Frames(int count, int w = 4, int h = 4) {
        return std::vector<std::pair<int, int>>(size_t(count), {w, h});
    }
    uint32_t Color(const std::string& name, int frame) const {
        return uint32_t(FirstIndex.at(name) + frame);
    }

    // The character page's graphics, 4x4 frames unless given otherwise.
    void InventorySprites() {
        Sprite("invchar.dc6", Frames(8));
        Sprite("invchar6.dc6", Frames(8));
        Sprite("invchar6Tab.dc6", Frames(2));
        Sprite("inv_weapons.dc6", Frames(1));
        Sprite("inv_helm_glove.dc6", Frames(2));
        Sprite("inv_ring_amulet.dc6", Frames(2));
        Sprite("inv_armor.dc6", Frames(1));
        Sprite("inv_belt.dc6", Frames(1));
        Sprite("inv_boots.dc6", Frames(1));
        Sprite("buysellbtn.dc6", Frames(20));
        Sprite("goldcoinbtn.dc6", Frames(2));
    }

    // Options.ini pointing the working folder at gfx/, plus extra lines; then the engine
    // opens the settings and loads every page.
    void Start(const std::string& extraIni = "") {
        Home.Write("Options.ini", "[Settings]\r\nWorking_DIR=gfx\\\r\n" + extraIni);
        Main = std::make_unique<EditorCore>(Prompt);
        Main->SetProgramDir(Home.Path());
        Main->OpenSettings(true);
        Palette ramp;
        for (int i = 0; i < 256; ++i)
            ramp[size_t(i)] = uint32_t(i);
        Main->UsePalette(ramp);
        Main->LoadLayouts();
    }

    void View(bool lowRes, bool classic, int row) {
        Main->SelectRow(row);
        Main->SetLowRes(lowRes);
        Main->SetClassic(classic);
    }

    uint32_t At(int x, int y) const { return Main->Layers().PanelSurface.Pixel(x, y); }

    // The smallest box holding every surface pixel of that value.
    PixelBox Extent(uint32_t value) const {
        const Bitmap32& s = Main->Layers().PanelSurface;
        PixelBox box{s.Width(), s.Height(), -1, -1};
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (s.Pixel(x, y) == value) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x);
                    box.Bottom = std::max(box.Bottom, y);
                }
        if (box.Right < 0) return PixelBox{};
        return box;
    }

    void SetPart(int row, PartKind part, int left, int top, int right, int bottom) {
        TablePart& p = Main->TableForSetup().Rows[size_t(row)].Part(part);
        p.Left = left;
        p.Top = top;
        p.Right = right;
        p.Bottom = bottom;
    }
};
