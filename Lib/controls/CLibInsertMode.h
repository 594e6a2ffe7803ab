#pragma once
// The insert/overwrite mode of the whole program, shared by every edit with
// a picture; Insert toggles it.
#include "platform/ui/Classes.h"

class TModoInsercao : public TComponent {
  KV_CLASSE
public:
  TModoInsercao() : TComponent(nullptr) {}
  bool Insere() const { return FInsere; }
  void AtribuiModo(bool Insere) { FInsere = Insere; }

private:
  bool FInsere = true;
};

// The one instance, created on first use in insert mode.
TModoInsercao& ModoInsercao();
