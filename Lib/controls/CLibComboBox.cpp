#include "Lib/controls/CLibComboBox.h"

KV_DEFINE_CLASSE(TKvComboBox, TComboBox, Objeto("Kovra", &TKvComboBox::Kovra))

// Enter was handled at key down.
void TKvComboBox::KeyPress(char32_t& Key) {
  TKvControle::KeyPress(Key);
  if (Key == Teclas::VK_TAB || Key == Teclas::VK_RETURN) Key = 0;
}
