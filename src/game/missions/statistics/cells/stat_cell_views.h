#pragma once

#include <optional>

#include "platform/widgets/controls.h"
#include "platform/widgets/view.h"

namespace homeroom {

/// Tells the pools of `OneValueView` apart.
enum class OneValueViewType { Bold = 0, Light = 1, Vertical = 2 };

/// A stat under a label. Each `OneValueViewType` has a file of its own.
class OneValueView final : public widgets::View {
public:
    using View::View;

    void SetLabel(std::string_view text) { _labelText.SetText(text); }
    void SetValue(double value);
    void SetTone(std::string_view tone) { Set("hue", tone); }
    /// Only the bold one has an icon.
    void SetIcon(std::string_view source) { Set("icon", source); }

private:
    widgets::Text _labelText{*this, "labelText"};
    widgets::Text _valueText{*this, "valueText"};
    widgets::Bar _bar{*this, "bar"};
};

/// What one student knows of one subject.
class StatCellValueView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/StatCell.qml";
    using View::View;

    void SetValue(double value);
    void SetTone(std::string_view tone) { Set("hue", tone); }

private:
    widgets::Text _valueText{*this, "valueText"};
    widgets::Bar _bar{*this, "bar"};
};

/// A whole number, and a bar once it has a maximum. The HUD's happiness gauge is one too.
class StatCellValueProgressView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/StatCell.qml";
    using View::View;

    void SetMaxValue(float max) { _max = max; }
    void SetValue(double value);
    void SetValueAndColor(float value, Color color);

private:
    widgets::Text _valueText{*this, "valueText"};
    widgets::Bar _bar{*this, "bar"};
    std::optional<float> _max;
};

/// One student's row of cells.
class StudentStatLayoutView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/StudentRow.qml";
    using View::View;

    widgets::Item LayoutContent{*this, "cells"};

    void SetLabel(std::string_view text) { _labelText.SetText(text); }
    void SetPicture(std::string_view source) { _picture.SetSource(source); }

private:
    widgets::Text _labelText{*this, "labelText"};
    widgets::Image _picture{*this, "picture"};
};

/// A gap between two blocks of cells.
class EmptyView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/Spacer.qml";
    using View::View;
};

}  // namespace homeroom
