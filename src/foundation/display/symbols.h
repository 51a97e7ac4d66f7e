#pragma once

#include "foundation/display/bitmap.h"
#include "foundation/display/movie_clip.h"

#include <algorithm>

// The packaged pictures that dress the field, each as a class: `std::make_shared<GUI_Info_Icon_Car>()`. A
// symbol whose picture is missing shows nothing.
namespace brumvale {

namespace Res {
/// The packaged sprite of that name below "GUI/"; null when there is none.
engine::SpritePtr getGuiSprite(std::string_view name);
} // namespace Res

namespace symbol {

/// A string literal as a template argument.
template <std::size_t Size>
struct Name {
    constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size];
};

void ShowPicture(MovieClip& clip, const std::string& name);
void AddIcon(MovieClip& clip, const std::string& name, int x, int y);
void AddFrames(MovieClip& clip, const std::string& prefix, int count);

/// Shows the picture itself.
template <Name picture>
struct Picture : MovieClip {
    Picture() { ShowPicture(*this, picture.text); }
};

/// Shows the picture in a child, at a position whose y grows downward.
template <Name picture, int left = 0, int down = 0>
struct Icon : MovieClip {
    Icon() { AddIcon(*this, picture.text, left, down); }
};

/// Has the pictures of that prefix, numbered from 1, as its frames.
template <Name prefix, int count>
struct Frames : MovieClip {
    Frames() { AddFrames(*this, prefix.text, count); }
};

template <Name picture>
struct Data : BitmapData {
    Data() : BitmapData(Res::getGuiSprite(picture.text)) {}
};

} // namespace symbol

// The state bubbles above field objects.
using GUI_Icon_Warehouse_Small = symbol::Picture<"inventory_icon_warehouse">;
using GUI_Info_Icon_Blue = symbol::Picture<"bg_blue_info_icon">;
using GUI_Info_Icon_Brown = symbol::Picture<"bg_brown_info_icon">;
using GUI_Info_Icon_Red = symbol::Picture<"bg_red_info_icon">;
using GUI_Info_Icon_Yellow = symbol::Picture<"bg_yellow_info_icon">;
using GUI_Info_Stroke = symbol::Picture<"bubble_stroke">;
using GUI_Info_Icon_Car = symbol::Icon<"info_icon_16", 0, -2>;
using GUI_Info_Icon_Collect = symbol::Icon<"icon_gold">;
using GUI_Info_Icon_Dig = symbol::Icon<"info_icon_10", 0, -3>;
using GUI_Info_Icon_Energy = symbol::Icon<"info_icon_03", 14, 8>;
using GUI_Info_Icon_Exclamation = symbol::Icon<"info_icon_15">;
using GUI_Info_Icon_Fuel = symbol::Icon<"info_icon_07">;
using GUI_Info_Icon_Idle = symbol::Icon<"info_icon_01">;
using GUI_Info_Icon_Load = symbol::Icon<"info_icon_05">;
using GUI_Info_Icon_Open = symbol::Icon<"info_icon_09">;
using GUI_Info_Icon_Peoples = symbol::Icon<"info_icon_02">;
using GUI_Info_Icon_Percent = symbol::Icon<"info_icon_15", 12, 10>;
using GUI_Info_Icon_Road = symbol::Icon<"info_icon_04">;
using GUI_Info_Icon_Upgrade = symbol::Icon<"info_icon_06">;

// Construction sites.
using SYMB_Crane_Bottom = symbol::Picture<"Content/crane_bottom">;
using SYMB_Crane_Middle = symbol::Picture<"Content/crane_middle">;
using SYMB_Crane_Top = symbol::Picture<"Content/crane_top">;
using SYMB_Scaffolding_Front = symbol::Frames<"Content/scaffolding_f", 6>;
using SYMB_Scaffolding_Left = symbol::Frames<"Content/scaffolding_l", 6>;
using PNG_fence_front = symbol::Data<"Content/fence_front">;
using PNG_fence_left = symbol::Data<"Content/fence_left">;

// The arrows of the land-buying cursor.
using PNG_extension_ne = symbol::Data<"extension_ne">;
using PNG_extension_ne_outline = symbol::Data<"outfiller_04">;
using PNG_extension_nw = symbol::Data<"extension_nw">;
using PNG_extension_nw_outline = symbol::Data<"outfiller_03">;
using PNG_extension_se = symbol::Data<"extension_se">;
using PNG_extension_se_outline = symbol::Data<"outfiller_01">;
using PNG_extension_sw = symbol::Data<"extension_sw">;
using PNG_extension_sw_outline = symbol::Data<"outfiller_02">;

} // namespace brumvale
