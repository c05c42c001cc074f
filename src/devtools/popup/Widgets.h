#pragma once

// The developer popup's classes all hold the same few widgets.
namespace Engine {
class Button;
class Dropdown;
class Label;
class TextInput;
class Toggle;
} // namespace Engine
