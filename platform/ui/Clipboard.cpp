/*
 * Holds one clipboard text for the whole program, built on first use.
 */
#include "platform/ui/Clipboard.h"

TClipboard& Clipboard() {
  static TClipboard Area;
  return Area;
}
