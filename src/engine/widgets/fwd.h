/*
 * Forward declarations let headers refer to widget types by pointer or reference without including
 * their full definitions.
 */
#pragma once

namespace brumvale::engine {

class Button;
class Canvas;
class Column;
class Graphic;
class Grid;
class Group;
class Image;
class Label;
class Layout;
class Row;
class ScaleToFit;
class ScrollView;
class Slider;
class Stack;
class TextField;
class Toggle;
class ToggleGroup;
class Widget;
class WidgetPart;

} // namespace brumvale::engine
