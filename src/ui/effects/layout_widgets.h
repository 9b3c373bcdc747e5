// Small helpers that size one node.
#pragma once

#include "ui/base/ui_image.h"

namespace wf {

/// Sizes the cells of its node's grid so that a fixed number of columns fills the width.
/// Attributes: columnCount, rowCount, cellRatio (height over width), fitBothAxes, autoRowCount.
class AutoGridSize final : public UI {
public:
    void Set();

private:
    void Configure(const Attributes& attributes) override;
    void UpdateCellSize();

    int _columnCount = 3;
    int _rowCount = 4;
    float _cellRatio = 1;
    bool _fitBothAxes = true;
    bool _autoRowCount = false;
};

/// Makes its node as wide as it is tall.
class Ratio final : public Component {
public:
    void Resizing() { GetNode().SetSizeDelta({GetNode().Size().y, GetNode().SizeDelta().y}); }

private:
    void OnCreate() override { Resizing(); }
};

/// The same for a node in a layout group, which it asks for that width.
class AspectRatioLayoutElement final : public UI {
public:
    void Set();
};

/// A picture whose AspectFitter follows the shape of whichever sprite it shows.
class UI_DynamicAspectRatio final : public UI_Image {
private:
    void Configure(const Attributes& attributes) override;
    void OnLateUpdate() override;
};

} // namespace wf
