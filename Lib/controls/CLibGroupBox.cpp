/*
 * Publishes the group box's Kovra object and switches its focus colour off.
 */
#include "Lib/controls/CLibGroupBox.h"

KV_DEFINE_CLASSE(TKvGroupBox, TGroupBox, Objeto("Kovra", &TKvGroupBox::Kovra))

TKvGroupBox::TKvGroupBox(TComponent* AOwner) : TKvControle(AOwner) { Kovra()->SetUsaCorFoco(false); }
