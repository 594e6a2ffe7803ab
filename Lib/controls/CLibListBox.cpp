/*
 * Publishes the list box's Kovra object under its property name.
 */
#include "Lib/controls/CLibListBox.h"

KV_DEFINE_CLASSE(TKvListBox, TListBox, Objeto("Kovra", &TKvListBox::Kovra))
