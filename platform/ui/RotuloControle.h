#pragma once
// The label that a layout put beside a control (its FocusControl).
class TLabel;
class TWinControl;

// The label of Controle among its parent's controls; null without one.
TLabel* RotuloDoControle(const TWinControl& Controle);
